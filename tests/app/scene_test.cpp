// SPDX-License-Identifier: MIT
// The preview scene: body choice, the flat-colour mode and when saving is offered.
#include "window_fixture.h"

namespace tarvelin::testing {
namespace {

// Switches the preview between a body picture and a flat colour and checks the drawn pixels
// together with whether saving is offered. A click on the image toggles the mode, which its view's
// Tag records as 0 for body and 1 for colour. Entering colour mode refuses saving; returning by a
// second click offers it again if an item is loaded, whereas returning by choosing a body leaves
// it refused. The picker's colour starts as green.
constexpr TColor32 kGreen = Rgb(0, 255, 0);
constexpr TColor32 kCyan = Rgb(0, 255, 255);
// Where the picker's field shows cyan: hue one half, full saturation.
constexpr QPoint kCyanPoint{50, 0};

class SceneTest : public WindowTest {
 protected:
  void ChooseBody(int index) { Click(form().grpGump->Button(index)); }
  void PickColour(QPoint at) { Click(form().ColorPicker, at); }
  bool SaveOffered() { return form().btnSave->isEnabled() && form().mnSave->isEnabled(); }
  // Not the plain opposite of SaveOffered: if the button and the menu item disagree, both helpers
  // are false and either expectation fails.
  bool SaveRefused() { return !form().btnSave->isEnabled() && !form().mnSave->isEnabled(); }
  void LoadSmallItem() { Load(WriteItem("item.bmp", Filled(2, 2, Rgb(200, 0, 0)))); }
};

TEST_F(SceneTest, StartsWithTheManAtTheTopLeftOnBlack) {
  TForm1& f = Start();
  EXPECT_EQ(Shown(kFigureLeft, kFigureTop), BodyGrey(0));
  EXPECT_EQ(Shown(kFigureLeft - 1, kFigureTop), kOpaqueBlack);
  EXPECT_EQ(Shown(300, 250), kOpaqueBlack) << "the scene beyond the body is black";
  EXPECT_EQ(f.Scene().SceneBitmap().Width(), 452);
  EXPECT_EQ(f.Scene().SceneBitmap().Height(), 294);
  EXPECT_EQ(f.Image->View().Tag, 0);
}

TEST_F(SceneTest, ChoosingABodyShowsItAndLeavesTheSaveControls) {
  TForm1& f = Start();
  ChooseBody(2);
  EXPECT_EQ(Shown(kFigureLeft, kFigureTop), BodyGrey(2));
  EXPECT_EQ(f.Image->View().Color, kOpaqueBlack);
  EXPECT_TRUE(SaveRefused());
  LoadSmallItem();
  // Choosing a body is tried on both sides of a load, because it must neither enable saving nor
  // disable it.
  ChooseBody(3);
  EXPECT_EQ(Shown(kFigureLeft, kFigureTop), BodyGrey(3));
  EXPECT_TRUE(SaveOffered());
}

TEST_F(SceneTest, ArrowKeysChooseABodyAndTheTabStopFollowsTheSelection) {
  TForm1& f = Start();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  // The group is a single tab stop, so Tab goes to its selected button.
  QTest::keyClick(f.btnLoad, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), f.grpGump->Button(0));
  QTest::keyClick(f.grpGump->Button(0), Qt::Key_Down);
  EXPECT_EQ(f.grpGump->ItemIndex(), 1);
  EXPECT_EQ(Shown(kFigureLeft, kFigureTop), BodyGrey(1));
  // The buttons are numbered down the columns, two to a column, so one step right adds 2: from 1
  // to 3.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(f.grpGump->ItemIndex(), 3) << "\"Elfka\" stands right of \"Žena\"";
  EXPECT_EQ(Shown(kFigureLeft, kFigureTop), BodyGrey(3));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  // Focus must come back to the selected button, 3, and not to the first of the group.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), f.grpGump->Button(3));
}

TEST_F(SceneTest, ClickTogglesColourModeAndBackWithTheItemUntouched) {
  TForm1& f = Start();
  LoadSmallItem();
  // A body other than the initial one shows that leaving colour mode restores the selection and
  // not the default.
  ChooseBody(1);
  Click(f.Image);
  EXPECT_EQ(f.Image->View().Tag, 1);
  EXPECT_EQ(Shown(kFigureLeft, kFigureTop), kGreen);
  // The bottom right corner of the 452 x 294 scene, so the colour fills it to the edge.
  EXPECT_EQ(Shown(451, 293), kGreen);
  EXPECT_EQ(Shown(0, 0), Rgb(200, 0, 0)) << "the item is drawn over the colour";
  EXPECT_TRUE(SaveRefused());
  Click(f.Image);
  EXPECT_EQ(f.Image->View().Tag, 0);
  EXPECT_EQ(Shown(kFigureLeft, kFigureTop), BodyGrey(1));
  EXPECT_EQ(Shown(0, 0), Rgb(200, 0, 0));
  EXPECT_TRUE(SaveOffered());
}

TEST_F(SceneTest, EnteringColourModeRefusesSavingEvenWithoutAnItemAndReturningOffersItOnlyWithOne) {
  TForm1& f = Start();
  Click(f.Image);
  // One click in and one out. Without an item the way back must not enable saving.
  Click(f.Image);
  EXPECT_TRUE(SaveRefused()) << "no item loaded";
}

TEST_F(SceneTest, ChoosingABodyInColourModeReturnsToBodyModeWithSavingStillRefused) {
  TForm1& f = Start();
  LoadSmallItem();
  Click(f.Image);
  ChooseBody(3);
  EXPECT_EQ(f.Image->View().Tag, 0);
  EXPECT_EQ(Shown(kFigureLeft, kFigureTop), BodyGrey(3));
  EXPECT_TRUE(SaveRefused());
  // Choosing the body left saving refused; a full round through colour mode is what offers it
  // again.
  Click(f.Image);
  Click(f.Image);
  EXPECT_TRUE(SaveOffered());
}

TEST_F(SceneTest, ClickingTheSelectedBodyChangesNothingInColourMode) {
  TForm1& f = Start();
  Click(f.Image);
  // Body 0 is already selected at the start, so this click is no change of choice and does not
  // leave colour mode.
  ChooseBody(0);
  EXPECT_EQ(f.Image->View().Tag, 1);
  EXPECT_EQ(Shown(kFigureLeft, kFigureTop), kGreen);
}

TEST_F(SceneTest, PickerChangeWaitsForTheNextClickInBodyModeAndRepaintsInColourMode) {
  TForm1& f = Start();
  PickColour(kCyanPoint);
  // Opaque alpha in the top byte, followed by red, green and blue.
  EXPECT_EQ(f.ColorPicker->SelectedColor(), 0xFF00FFFFu);
  EXPECT_EQ(Shown(kFigureLeft, kFigureTop), BodyGrey(0));
  Click(f.Image);
  EXPECT_EQ(Shown(kFigureLeft, kFigureTop), kCyan);
  PickColour({99, 0});
  // Cyan at 50 is hue one half, so 99 is hue 0.99, or 356.4 degrees. That is 3.6 short of red,
  // which leaves blue at 255 x 3.6 / 60, about 15.
  EXPECT_EQ(Shown(kFigureLeft, kFigureTop), Rgb(255, 0, 15));
  // A pick in colour mode repaints the scene but not the view's own colour, which is taken at the
  // click that enters the mode.
  EXPECT_EQ(f.Image->View().Color, 0xFF00FFFFu) << "the backdrop keeps the colour of the click";
}

}  // namespace
}  // namespace tarvelin::testing

// SPDX-License-Identifier: MIT
// Loading an item: what the load's steps leave, and what a failed one leaves alone.
#include <filesystem>

#include "image/key_out.h"
#include "window_fixture.h"

namespace tarvelin::testing {
namespace {

// Loads small items through the faked open dialog and checks the scene, the controls and the error
// list afterwards. A load keeps two copies: the original layer, hidden and as read, and the item
// layer, where near-white is keyed out so that the scene shows through. Offsets and the slider
// return to zero, the hue box stays as it was, and a load that is cancelled or fails leaves the
// item and its controls untouched.
constexpr TColor32 kRed = Rgb(200, 0, 0);
constexpr TColor32 kNearWhite = Rgb(250, 250, 250);

class ItemLoadTest : public WindowTest {
 protected:
  // 60 x 60 red with a near-white pixel at (45, 58), over the body's figure.
  std::string RedItem() {
    TBitmap32 item = Filled(60, 60, kRed);
    item.SetPixel(45, 58, kNearWhite);
    return WriteItem("red.bmp", item);
  }
};

TEST_F(ItemLoadTest, LoadPutsTheKeyedOutItemAtTheTopLeftInBlendModeAndOffersItsControls) {
  TForm1& f = Start();
  const std::string path = RedItem();
  Load(path);
  EXPECT_EQ(Shown(0, 0), kRed);
  EXPECT_EQ(Shown(59, 59), kRed);
  EXPECT_EQ(Shown(45, 58), BodyGrey(0)) << "the near-white pixel shows the scene";
  EXPECT_EQ(Shown(60, 60), BodyGrey(0));
  // Right and bottom are exclusive: a 60 x 60 item covers pixels 0..59, so (60, 60) already shows
  // the body.
  EXPECT_EQ(f.Scene().ItemLayer().Location, (TRect{0, 0, 60, 60}));
  EXPECT_EQ(f.Scene().ItemLayer().Bitmap.DrawMode, TDrawMode::dmBlend);
  EXPECT_EQ(f.Scene().ItemLayer().Bitmap.MasterAlpha, 255);
  EXPECT_FALSE(f.Scene().OriginalLayer().Visible);
  EXPECT_EQ(f.Scene().OriginalLayer().Bitmap.Pixel(45, 58), kNearWhite) << "kept as loaded";
  EXPECT_EQ(f.oPicture.file_name.toStdString(), path);
  EXPECT_TRUE(f.Scene().ItemLoaded());
  // The casts give controls of different classes one pointer type, which the braced list needs.
  for (QWidget* w : {static_cast<QWidget*>(f.TrackBar), static_cast<QWidget*>(f.btnBlend),
                     static_cast<QWidget*>(f.btnSave), static_cast<QWidget*>(f.UpX),
                     static_cast<QWidget*>(f.UpY), static_cast<QWidget*>(f.CheckBox)}) {
    EXPECT_TRUE(w->isEnabled()) << w->objectName();
  }
  EXPECT_TRUE(f.mnSave->isEnabled());
  EXPECT_EQ(f.btnBlend->text(), "Blend") << "the load leaves the caption";
  EXPECT_TRUE(dialogs_.errors.empty());
}

// The file's name reaches the system as the characters it is made of, as on
// Windows a name outside the old code pages once did not.
TEST_F(ItemLoadTest, AFileWhoseNameHasDiacriticsLoads) {
  TForm1& f = Start();
  Load(WriteItem("černá tunika.bmp", Filled(4, 4, kRed)));
  EXPECT_EQ(Shown(0, 0), kRed);
  EXPECT_TRUE(f.Scene().ItemLoaded());
  EXPECT_TRUE(dialogs_.errors.empty());
}

TEST_F(ItemLoadTest, OpenDialogSettingsAndTheCurrentItemFileAsItsInitialName) {
  TForm1& f = Start();
  const std::string path = RedItem();
  Load(path);
  // The second load is there for its dialog, which proposes the file that the first one left as
  // current.
  Load(path);
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  const TPictureDialog& first = dialogs_.shown[0];
  EXPECT_EQ(first.kind, PictureDialogKind::kOpen);
  EXPECT_EQ(first.title, "Jméno a umístění obrázku :");
  EXPECT_EQ(first.filters,
            (QList<PictureFilter>{{"Všechny podporované formáty (bmp, png)", "*.bmp *.png"},
                                  {"Bitmap (*.bmp)", "*.bmp"},
                                  {"Portable Network Graphic (*.png)", "*.png"}}));
  EXPECT_EQ(first.filter_index, 1);
  EXPECT_TRUE(first.file_name.isEmpty());
  EXPECT_EQ(dialogs_.shown[1].file_name.toStdString(), path);
  EXPECT_EQ(f.oPicture.file_name.toStdString(), path);
}

TEST_F(ItemLoadTest, CancelledEmptyOrMissingChoiceEndsTheLoadSilently) {
  struct Case {
    const char* what;
    std::optional<QString> answer;
    bool name_kept;  // whether the current item file becomes the answer
  };
  const Case cases[] = {{"cancel", std::nullopt, false},
                        {"empty name", QString(), true},
                        {"missing file", QString::fromStdString(dir_.File("missing.bmp")), true},
                        {"a folder", QString::fromStdString(dir_.path().string()), true}};
  for (const Case& c : cases) {
    TForm1& f = Start();
    // A marker name, to tell a cancel, which leaves it alone, from a confirmed choice, which
    // replaces it even if nothing can be loaded from there.
    f.oPicture.file_name = "/before.bmp";
    dialogs_.answers.push_back(c.answer);
    Click(f.btnLoad);
    EXPECT_FALSE(f.Scene().ItemLoaded()) << c.what;
    EXPECT_FALSE(f.btnSave->isEnabled()) << c.what;
    EXPECT_TRUE(f.Scene().ItemLayer().Bitmap.Empty()) << c.what;
    EXPECT_EQ(f.oPicture.file_name, c.name_kept ? *c.answer : QString("/before.bmp")) << c.what;
    EXPECT_TRUE(dialogs_.errors.empty()) << c.what;
  }
}

TEST_F(ItemLoadTest, FailedReadShowsTheErrorAndLeavesTheLoadedItemAndControls) {
  TForm1& f = Start();
  Load(RedItem());
  // The item is moved by one first, so that an offset kept through the failed load can be told
  // from one reset to zero.
  Click(f.UpX->UpButton());
  const std::string bad = dir_.File("bad.bmp");
  // The file starts with a bitmap's signature but ends inside the header, so it exists and opens,
  // and the failure comes while reading.
  WriteFile(bad, {'B', 'M', 1, 2, 3});
  Load(bad);
  ASSERT_EQ(dialogs_.errors, (std::vector<QString>{"Stream read error."}));
  EXPECT_EQ(f.oPicture.file_name.toStdString(), bad) << "the confirmed name is kept";
  EXPECT_EQ(f.Scene().ItemLayer().Bitmap.Width(), 60);
  EXPECT_EQ(f.Scene().OriginalLayer().Bitmap.Pixel(45, 58), kNearWhite);
  EXPECT_EQ(f.Scene().ItemLayer().Location, (TRect{1, 0, 61, 60}));
  EXPECT_EQ(f.Scene().OffsetX(), 1);
  EXPECT_EQ(Shown(1, 0), kRed);
}

TEST_F(ItemLoadTest, LoadResetsTheOffsetsSoTheNextStepStartsFromZero) {
  TForm1& f = Start();
  Load(RedItem());
  for (int i = 0; i < 7; ++i) Click(f.UpX->UpButton());
  // Y grows with the down button, as downwards is positive in the picture.
  for (int i = 0; i < 4; ++i) Click(f.UpY->DownButton());
  EXPECT_EQ(f.Label1->text(), "X: 7");
  EXPECT_EQ(f.Label2->text(), "Y: 4");
  Load(WriteItem("small.bmp", Filled(3, 3, kRed)));
  EXPECT_EQ(f.Label1->text(), "X: 0");
  EXPECT_EQ(f.Label2->text(), "Y: 0");
  EXPECT_EQ(f.Scene().ItemLayer().Location, (TRect{0, 0, 3, 3}));
  // Resetting the label alone would not do: a spin control still at 7 would step to 8 here.
  Click(f.UpX->UpButton());
  EXPECT_EQ(f.Scene().OffsetX(), 1);
}

TEST_F(ItemLoadTest, LoadWithTheSliderAwayFromZeroKeepsThatOpacityForTheHueAction) {
  TForm1& f = Start();
  Load(RedItem());
  // Slider 100 gives alpha 255 - 100 = 155. The next load sets the item layer back to 255 but
  // leaves 155 on the original layer, and ticking the box brings that value back to the item while
  // the slider stays at 0.
  f.TrackBar->setValue(100);
  EXPECT_EQ(f.Scene().ItemLayer().Bitmap.MasterAlpha, 155);
  Load(RedItem());
  EXPECT_EQ(f.TrackBar->value(), 0);
  EXPECT_EQ(f.Scene().ItemLayer().Bitmap.MasterAlpha, 255);
  EXPECT_EQ(f.Scene().OriginalLayer().Bitmap.MasterAlpha, 155);
  Click(f.CheckBox);
  EXPECT_EQ(f.Scene().ItemLayer().Bitmap.MasterAlpha, 155) << "the opacity from before the load";
  EXPECT_EQ(f.TrackBar->value(), 0);
  // Red has no grey to recolour; at opacity 155 over black, 200 becomes 200 x 155 / 255.
  EXPECT_NEAR(RedOf(Shown(0, 0)), 122, 1);
}

TEST_F(ItemLoadTest, LoadInColourModeOffersSaving) {
  TForm1& f = Start();
  // The click puts the view into the mode marked by Tag 1. Loading must leave that mode on and
  // still enable both ways to save.
  Click(f.Image);
  Load(RedItem());
  EXPECT_TRUE(f.btnSave->isEnabled());
  EXPECT_TRUE(f.mnSave->isEnabled());
  EXPECT_EQ(f.Image->View().Tag, 1);
}

TEST_F(ItemLoadTest, LoadWhilePartialHueIsTickedShowsTheNewItemWithoutHue) {
  TForm1& f = Start();
  Load(WriteItem("grey.bmp", Filled(2, 2, Rgb(128, 128, 128))));
  Click(f.CheckBox);
  EXPECT_EQ(Shown(0, 0), ShadeOf(1, 16));
  // A different grey shows that the new item is on the screen. The box stays ticked, yet the load
  // itself does not colour the item.
  Load(WriteItem("grey2.bmp", Filled(2, 2, Rgb(64, 64, 64))));
  EXPECT_TRUE(f.CheckBox->isChecked());
  EXPECT_EQ(Shown(0, 0), Rgb(64, 64, 64));
}

TEST_F(ItemLoadTest, MenuShortcutsRunTheirItemsOnlyWhileEnabled) {
  TForm1& f = Start();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(dialogs_.shown.empty()) << "Ctrl+S while saving is not offered";
  // The answer is queued before the key, because the dialog runs while the key press is being
  // handled.
  dialogs_.answers.push_back(QString::fromStdString(RedItem()));
  QTest::keyClick(&f, Qt::Key_O, Qt::ControlModifier);
  EXPECT_TRUE(f.Scene().ItemLoaded());
  QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier);
  // One dialog from Ctrl+O and one from the second Ctrl+S; the first Ctrl+S added none.
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[1].kind, PictureDialogKind::kSave);
}

}  // namespace
}  // namespace tarvelin::testing

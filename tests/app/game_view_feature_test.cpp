// SPDX-License-Identifier: MIT
// "Jako ve hře", "Celý odstín" and "Zvýraznit rozdíly" in the window.
#include "app/features/game_view_feature.h"

#include "app/features/feature_menus.h"
#include "files/bmp/bmp_reader.h"
#include "image/game_view.h"
#include "window_fixture.h"

namespace tarvelin::testing {
namespace {

constexpr TColor32 kFiveBitGrey = Rgb(128, 128, 131);  // hued by the game only
constexpr TColor32 kFaint = Color32(60, 0, 0, 30);     // drawn, but gone in the game
constexpr TColor32 kRed = Rgb(200, 0, 0);

class GameViewFeatureTest : public WindowTest {
 protected:
  // The window with the feature, an item of the three pixels above at 0, 0
  // over the body's black, and "Partial hue" ticked with hue 1.
  TForm1& StartWithItem() {
    TForm1& f = Start();
    feature_ = new GameViewFeature(f);
    f.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
    Load(WriteItem("item.bmp", BitmapOf(3, {kFiveBitGrey, kFaint, kRed})));
    Click(f.CheckBox);
    f.HueNumber->SetValue(1);
    MoveMouse(f.Image, {0, 0});
    return f;
  }

  // The magnifier's centre: the preview pixel at the mouse.
  TColor32 Magnified() {
    Settle();
    const auto& surface = form().Image2->Surface();
    return surface ? Opaque(surface->Pixel(50, 50)) : 0;
  }

  // The preview's pixels after pending repaints.
  std::vector<TColor32> Picture() {
    Settle();
    return PixelsOf(form().Image->DisplayedPicture());
  }

  TColor32 GameShade(int i) { return GameColour32(form().Hues().HueColor(1, i)); }

  GameViewFeature* feature_ = nullptr;
};

TEST_F(GameViewFeatureTest, StandsInTheViewMenuUntickedAndUnremembered) {
  TForm1& f = StartWithItem();
  QStringList texts;
  for (QAction* action : ViewMenu(f)->actions()) {
    if (action->isSeparator()) continue;
    texts << action->text();
    EXPECT_TRUE(action->isCheckable());
    EXPECT_FALSE(action->isChecked());
  }
  EXPECT_EQ(texts, (QStringList{"Jako ve hře", "Celý odstín", "Zvýraznit rozdíly"}));
  EXPECT_EQ(feature_->mnGameView->shortcut(), QKeySequence("Ctrl+G"));
  feature_->mnGameView->setChecked(true);
  feature_->mnMarkDifferences->setChecked(true);
  EXPECT_TRUE(QSettings().allKeys().isEmpty());
}

TEST_F(GameViewFeatureTest, CtrlGShowsTheItemAsTheGameWillInThePreviewAndTheMagnifier) {
  TForm1& f = StartWithItem();
  EXPECT_EQ(Shown(0, 0), kFiveBitGrey);
  EXPECT_EQ(Magnified(), kFiveBitGrey);
  QTest::keyClick(&f, Qt::Key_G, Qt::ControlModifier);
  EXPECT_TRUE(feature_->mnGameView->isChecked());
  EXPECT_EQ(Shown(0, 0), GameShade(16));
  EXPECT_EQ(Shown(1, 0), kOpaqueBlack);
  EXPECT_EQ(Shown(2, 0), GameColour32(ArtWord(kRed)));
  EXPECT_EQ(Magnified(), GameShade(16));
  // A hue change shows in the game view at once.
  f.HueNumber->SetValue(2);
  EXPECT_EQ(Shown(0, 0), GameColour32(f.Hues().HueColor(2, 16)));
  f.HueNumber->SetValue(1);

  feature_->mnFullHue->setChecked(true);
  EXPECT_EQ(Shown(2, 0), GameShade(25));
  QTest::keyClick(&f, Qt::Key_G, Qt::ControlModifier);
  EXPECT_FALSE(feature_->mnGameView->isChecked());
  EXPECT_EQ(Shown(0, 0), kFiveBitGrey);
  EXPECT_EQ(Shown(2, 0), kRed);
  EXPECT_EQ(Magnified(), kFiveBitGrey);
}

TEST_F(GameViewFeatureTest, MarksBlinkOnTheDifferingPixelsAlone) {
  StartWithItem();
  const std::vector<TColor32> plain = Picture();
  feature_->mnMarkDifferences->setChecked(true);
  ASSERT_TRUE(feature_->MarksShowing()) << "a tick shows the marks at once";
  // The five-bit grey (hued by the game only) and the faint pixel (gone in the
  // game) are marked in a colour apart from their own; nothing else changes.
  std::vector<TColor32> marked = plain;
  for (const int x : {0, 1}) marked[x] = MarkedColour(plain[x]);
  EXPECT_EQ(Picture(), marked);
  EXPECT_EQ(Magnified(), MarkedColour(kFiveBitGrey));
  const int wait = 20 * static_cast<int>(GameViewFeature::kMarkBlink.count());
  for (const bool showing : {false, true, false}) {
    SCOPED_TRACE(showing);
    ASSERT_TRUE(QTest::qWaitFor([&] { return feature_->MarksShowing() == showing; }, wait));
    // Read before the state: a blink while the picture settles repaints it.
    const std::vector<TColor32> picture = Picture();
    EXPECT_EQ(picture, feature_->MarksShowing() ? marked : plain);
    const TColor32 magnified = Magnified();
    EXPECT_EQ(magnified, feature_->MarksShowing() ? MarkedColour(kFiveBitGrey) : kFiveBitGrey);
  }
  feature_->mnMarkDifferences->setChecked(false);
  EXPECT_EQ(Picture(), plain);
  QTest::qWait(2 * static_cast<int>(GameViewFeature::kMarkBlink.count()));
  EXPECT_EQ(Picture(), plain) << "unticked, the marks blink no more";
}

TEST_F(GameViewFeatureTest, TheExportStaysTheWindowsOwnWithTheMarksOn) {
  TForm1& f = StartWithItem();
  feature_->mnMarkDifferences->setChecked(true);
  feature_->mnGameView->setChecked(true);
  const std::string saved = dir_.File("saved.bmp");
  dialogs_.answers.push_back(QString::fromStdString(saved));
  Click(f.btnSave);
  ASSERT_TRUE(dialogs_.errors.empty());
  const TBitmap32 exported = DecodeBmp(ReadFile(saved));
  EXPECT_EQ(exported.Pixel(0, 0), kFiveBitGrey);
  EXPECT_EQ(exported.Pixel(2, 0), kRed);
  // Back on the body after the export, still in the game view with its marks.
  const TColor32 shown = Shown(0, 0);
  EXPECT_EQ(shown, feature_->MarksShowing() ? MarkedColour(GameShade(16)) : GameShade(16));
  EXPECT_EQ(Shown(2, 0), GameColour32(ArtWord(kRed)));
}

}  // namespace
}  // namespace tarvelin::testing

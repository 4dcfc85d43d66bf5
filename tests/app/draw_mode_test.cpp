// SPDX-License-Identifier: MIT
// The draw-mode toggle and the opacity slider.
#include <filesystem>

#include "window_fixture.h"

namespace tarvelin::testing {
namespace {

// Switches a loaded item between Blend and Transparent through the window's own controls and
// checks both the scene's layer state and the pixels that show. The tests write small items to
// files, since switching reads the current file again. The caption, the item layer's DrawMode and
// the original layer's DrawMode are separate state that can disagree, and several tests pin down
// which of them the next action follows.
constexpr TColor32 kRed = Rgb(200, 0, 0);

class DrawModeTest : public WindowTest {
 protected:
  // A 3 x 1 item: red, near-black (opaque), and 0 in all four bytes.
  std::string Item() { return WriteItem("item.bmp", BitmapOf(3, {kRed, Rgb(3, 3, 3), 0})); }
  void Toggle() { Click(form().btnBlend); }
};

TEST_F(DrawModeTest, ToggleBeforeAnyLoadDoesNothing) {
  TForm1& f = Start();
  // Calls the handler itself instead of clicking, so that the case without an item is reached
  // whatever state the button is in.
  f.btnBlendClick();
  EXPECT_EQ(f.btnBlend->text(), "Blend");
  EXPECT_EQ(f.Scene().ItemLayer().Bitmap.DrawMode, TDrawMode::dmBlend);
  EXPECT_TRUE(dialogs_.errors.empty());
}

TEST_F(DrawModeTest, TransparentReadsTheFileAgainWithoutKeyOutAndBlendKeysItOutAgain) {
  TForm1& f = Start();
  Click(f.grpGump->Button(1));
  Load(Item());
  // Over the figure, so that what is left out shows.
  for (int i = 0; i < 45; ++i) Click(f.UpX->UpButton());
  for (int i = 0; i < 60; ++i) Click(f.UpY->DownButton());
  EXPECT_EQ(Shown(46, 60), BodyGrey(1)) << "near-black keyed out in Blend mode";
  Toggle();
  EXPECT_EQ(f.btnBlend->text(), "Transparent");
  EXPECT_FALSE(f.TrackBar->isEnabled());
  EXPECT_EQ(f.Scene().ItemLayer().Bitmap.DrawMode, TDrawMode::dmTransparent);
  EXPECT_EQ(Shown(45, 60), kRed);
  EXPECT_EQ(Shown(46, 60), Rgb(3, 3, 3)) << "drawn as read";
  EXPECT_EQ(Shown(47, 60), BodyGrey(1)) << "only a pixel 0 in all 32 bits is left out";
  // The 3 x 1 item stands 45 right and 60 down, so right is 45 + 3 = 48 and bottom 60 + 1 = 61;
  // the second read keeps the place.
  EXPECT_EQ(f.Scene().ItemLayer().Location, (TRect{45, 60, 48, 61}));
  Toggle();
  EXPECT_EQ(f.btnBlend->text(), "Blend");
  EXPECT_TRUE(f.TrackBar->isEnabled());
  EXPECT_EQ(Shown(46, 60), BodyGrey(1));
  EXPECT_EQ(Shown(45, 60), kRed);
}

TEST_F(DrawModeTest, TransparentDrawsOpaqueItemsWhole) {
  Start();
  Load(WriteItem("white.bmp", Filled(50, 60, Rgb(255, 255, 255))));
  EXPECT_EQ(Shown(45, 58), BodyGrey(0)) << "white is keyed out in Blend mode";
  Toggle();
  EXPECT_EQ(Shown(45, 58), Rgb(255, 255, 255));
}

TEST_F(DrawModeTest, SliderSetsTheOpacityOfBlendMode) {
  TForm1& f = Start();
  Load(Item());
  f.TrackBar->setValue(128);
  // Opacity is 255 minus the slider: 255 - 128 = 127, and over black the red becomes 200 * 127 /
  // 255, about 100.
  EXPECT_EQ(f.Scene().ItemLayer().Bitmap.MasterAlpha, 127);
  EXPECT_EQ(Shown(0, 0), Rgb(100, 0, 0));
  f.TrackBar->setValue(255);
  EXPECT_EQ(Shown(0, 0), kOpaqueBlack) << "opacity 0: the item disappears";
  Toggle();
  EXPECT_EQ(Shown(0, 0), kRed) << "Transparent mode ignores the opacity";
  Toggle();
  EXPECT_EQ(f.Scene().ItemLayer().Bitmap.MasterAlpha, 0) << "kept for the return to Blend";
}

TEST_F(DrawModeTest, ToggleUnticksPartialHueFirst) {
  TForm1& f = Start();
  Load(WriteItem("grey.bmp", Filled(2, 2, Rgb(128, 128, 128))));
  Click(f.CheckBox);
  // Proves that the hue took effect (grey 128 / 8 gives shade 16), so the plain grey after the
  // toggle shows that it went away.
  ASSERT_EQ(Shown(0, 0), ShadeOf(1, 16));
  Toggle();
  EXPECT_FALSE(f.CheckBox->isChecked());
  EXPECT_FALSE(f.HueNumber->isEnabled());
  EXPECT_FALSE(f.Image3->isVisible());
  EXPECT_EQ(f.btnBlend->text(), "Transparent");
  EXPECT_EQ(Shown(0, 0), Rgb(128, 128, 128));
}

TEST_F(DrawModeTest, PartialHueInTransparentModeDrawsBlendedUnderTheTransparentCaption) {
  TForm1& f = Start();
  Load(WriteItem("grey.bmp", Filled(2, 2, Rgb(128, 128, 128))));
  Toggle();
  Click(f.CheckBox);
  EXPECT_EQ(f.Scene().ItemLayer().Bitmap.DrawMode, TDrawMode::dmBlend) << "the loaded image's mode";
  EXPECT_EQ(f.btnBlend->text(), "Transparent");
  EXPECT_FALSE(f.TrackBar->isEnabled());
  // The item layer is in Blend mode here, so this toggle goes to Transparent again, although the
  // caption already said so.
  Toggle();
  EXPECT_FALSE(f.CheckBox->isChecked());
  EXPECT_EQ(f.Scene().ItemLayer().Bitmap.DrawMode, TDrawMode::dmTransparent);
  EXPECT_EQ(f.btnBlend->text(), "Transparent");
}

TEST_F(DrawModeTest, LoadMadeInTransparentModeKeepsThatModeForTheHueAction) {
  TForm1& f = Start();
  const std::string path = WriteItem("item.bmp", BitmapOf(2, {Rgb(3, 3, 3), Rgb(128, 128, 128)}));
  Load(path);
  Toggle();
  Load(path);
  EXPECT_EQ(f.btnBlend->text(), "Transparent");
  EXPECT_EQ(f.Scene().ItemLayer().Bitmap.DrawMode, TDrawMode::dmBlend);
  EXPECT_EQ(f.Scene().OriginalLayer().Bitmap.DrawMode, TDrawMode::dmTransparent);
  EXPECT_EQ(Shown(0, 0), kOpaqueBlack) << "drawn blended, keyed out";
  // Ticking and unticking gives the item layer the original layer's mode, which the second load
  // made Transparent. The keyed-out pixel kept its colour, is therefore not 0 in all 32 bits, and
  // shows again.
  Click(f.CheckBox);
  Click(f.CheckBox);
  EXPECT_EQ(f.Scene().ItemLayer().Bitmap.DrawMode, TDrawMode::dmTransparent);
  EXPECT_EQ(Shown(0, 0), Rgb(3, 3, 3)) << "keyed out, yet drawn under the Transparent rule";
  Toggle();
  EXPECT_EQ(f.btnBlend->text(), "Blend");
}

TEST_F(DrawModeTest, FailedReadInTheToggleLeavesModeCaptionAndSlider) {
  TForm1& f = Start();
  const std::string path = WriteItem("grey.bmp", Filled(2, 2, Rgb(128, 128, 128)));
  Load(path);
  Click(f.CheckBox);
  // The untick needs no file, since the hue is undone from memory; only the read that follows it
  // fails.
  std::filesystem::remove(path);
  Toggle();
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_TRUE(dialogs_.errors[0].startsWith("Cannot open file \"" + QString::fromStdString(path)))
      << dialogs_.errors[0];
  EXPECT_FALSE(f.CheckBox->isChecked()) << "already unticked";
  EXPECT_EQ(f.Scene().ItemLayer().Bitmap.DrawMode, TDrawMode::dmBlend);
  EXPECT_EQ(f.btnBlend->text(), "Blend");
  EXPECT_TRUE(f.TrackBar->isEnabled());
  EXPECT_EQ(Shown(0, 0), Rgb(128, 128, 128));
}

TEST_F(DrawModeTest, ToggleRefreshesTheMagnifierAfterThePreviewRepainted) {
  TForm1& f = Start();
  Load(Item());
  // In Blend mode this pixel is keyed out and shows black, so a magnifier refreshed before the
  // repaint would still hold black instead of 3, 3, 3.
  MoveMouse(f.Image, {1, 0});
  Toggle();
  ASSERT_TRUE(f.Image2->Surface().has_value());
  // The centre of the magnifier is the point sampled: now drawn as read.
  EXPECT_EQ(Opaque(f.Image2->Surface()->Pixel(50, 50)), Rgb(3, 3, 3));
}

}  // namespace
}  // namespace tarvelin::testing

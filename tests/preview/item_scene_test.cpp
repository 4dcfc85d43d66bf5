// SPDX-License-Identifier: MIT
#include "preview/item_scene.h"

#include <gtest/gtest.h>

#include "base/error.h"
#include "colour/colour_word.h"
#include "files/bmp/bmp_writer.h"
#include "preview/view_geometry.h"
#include "support/hue_fixture.h"
#include "support/pixels.h"
#include "support/temp_dir.h"

namespace tarvelin {
namespace {

using testing::BitmapOf;
using testing::Filled;
using testing::Rgb;
using testing::TempDir;

// Checks the scene behind the preview and the export, from loading an item to capturing the
// picture. A load fills two layers from one file: the original layer keeps the pixels as read,
// while the item layer holds the shown image, keyed out in dmBlend. Hue changes start again from
// the original layer, whereas a draw mode switch and a reload read the file again. Offsets move
// the item only once PlaceItemLayer is called, and the export tests fill the base with black
// before they capture, so that the body is left out.
constexpr TColor32 kRed = Color32(200, 0, 0, 255);
constexpr TColor32 kGrey = Color32(128, 128, 128, 255);
constexpr TColor32 kWhite = Color32(255, 255, 255, 255);
constexpr TColor32 kBlue = Color32(0, 0, 200, 255);

// Two bodies the scene can tell apart: a blue one and a grey one.
std::vector<TBitmap32> Bodies() {
  return {Filled(kBodyWidth, kBodyHeight, kBlue), Filled(kBodyWidth, kBodyHeight, kGrey)};
}

TEST(CaptureExportTest, TakesTheTopLeftFrameOpaque) {
  // Alpha 0 throughout, so the opaque pixels expected below show that the capture sets alpha
  // itself.
  TBitmap32 picture = Filled(452, 294, Color32(10, 20, 30, 0));
  // The last pixel of the 260 by 237 frame, which pins down both its edges.
  picture.SetPixel(259, 236, Color32(1, 2, 3, 4));
  picture.SetPixel(260, 0, Rgb(200, 200, 200));
  const TBitmap32 capture = CaptureExport(picture);
  ASSERT_EQ(capture.Width(), 260);
  ASSERT_EQ(capture.Height(), 237);
  EXPECT_EQ(capture.Pixel(0, 0), Rgb(10, 20, 30));
  EXPECT_EQ(capture.Pixel(259, 236), Rgb(1, 2, 3));
}

class ItemSceneTest : public ::testing::Test {
 protected:
  ItemSceneTest()
      : hues_(testing::LoadedTable(dir_, testing::OffsetWordHueFile(708))),
        scene_(hues_, Bodies(), kOpaqueBlack),
        item_(dir_.File("item.bmp")) {
    // One pixel for each treatment: red that a partial hue keeps, white that is keyed out, and
    // grey that takes the hue.
    WriteItem(BitmapOf(3, {kRed, kWhite, kGrey}));
  }

  // Writes to the same path each time, so a test can change the file beneath a scene that has
  // already loaded it.
  void WriteItem(const TBitmap32& item) const { WriteBmp32File(item, item_); }

  // The order of these members matters: the hue file and the item path need the directory, and the
  // scene is built on the hue table.
  TempDir dir_;
  HueTable hues_;
  ItemScene scene_;
  std::string item_;
};

TEST_F(ItemSceneTest, StartsWithBodyZeroAndEmptyLayers) {
  EXPECT_EQ(scene_.SceneBitmap().Pixel(0, 0), kBlue);
  EXPECT_EQ(scene_.SceneBitmap().Pixel(kBodyWidth, 0), 0u);  // outside the body: 0
  EXPECT_EQ(scene_.View().Tag, kBodyMode);
  EXPECT_TRUE(scene_.ItemLayer().Bitmap.Empty());
  EXPECT_EQ(scene_.ItemLayer().Bitmap.DrawMode, TDrawMode::dmBlend);
  EXPECT_FALSE(scene_.OriginalLayer().Visible);
  EXPECT_FALSE(scene_.ItemLoaded());
}

TEST_F(ItemSceneTest, LoadKeysOutTheShownImageAndKeepsTheLoadedOne) {
  // Both are set before the load to show what it does with them: the offset goes back to 0, the
  // opacity is carried into the loaded image.
  scene_.SetOffsetX(7);
  scene_.SetMasterAlpha(100);
  scene_.LoadItem(item_);
  const TBitmap32& shown = scene_.ItemLayer().Bitmap;
  // Keying out clears only the alpha; the white stays in the colour channels.
  EXPECT_EQ(testing::PixelsOf(shown), (std::vector<TColor32>{kRed, kWhite & kRgbMask, kGrey}));
  EXPECT_EQ(testing::PixelsOf(scene_.OriginalLayer().Bitmap),
            (std::vector<TColor32>{kRed, kWhite, kGrey}));
  EXPECT_EQ(shown.DrawMode, TDrawMode::dmBlend);
  // The loaded image keeps the opacity the shown one had before the load.
  EXPECT_EQ(scene_.OriginalLayer().Bitmap.MasterAlpha, 100);
  EXPECT_EQ(scene_.ItemLayer().Location, (TRect{0, 0, 3, 1}));
  EXPECT_EQ(scene_.OffsetX(), 0);
  EXPECT_TRUE(scene_.ItemLoaded());
  EXPECT_EQ(scene_.ItemFile(), item_);
}

TEST_F(ItemSceneTest, AFailedLoadLeavesTheSceneAsItWasButNamesTheFile) {
  scene_.LoadItem(item_);
  scene_.SetOffsetX(5);
  scene_.PlaceItemLayer();
  const std::string broken = dir_.File("broken.bmp");
  // Begins with the BMP signature but stops inside the file header, so the file opens and then
  // cannot be read.
  testing::WriteFile(broken, {'B', 'M', 1, 2});
  EXPECT_THROW(scene_.LoadItem(broken), Error);
  EXPECT_EQ(scene_.ItemLayer().Bitmap.Width(), 3);
  EXPECT_EQ(scene_.ItemLayer().Location, (TRect{5, 0, 8, 1}));
  EXPECT_EQ(scene_.OffsetX(), 5);
  EXPECT_EQ(scene_.OriginalLayer().Bitmap.Pixel(1, 0), kWhite);
  // The two names part here: ItemFile is the file last asked for, LoadedFile the one the pixels
  // still come from.
  EXPECT_EQ(scene_.ItemFile(), broken);
  EXPECT_EQ(scene_.LoadedFile(), item_);
}

TEST_F(ItemSceneTest, HueChangeStartsAgainFromTheLoadedImage) {
  scene_.LoadItem(item_);
  // Set after the load, so it reaches the shown image only; the loaded one keeps 255, which the
  // hue change then brings back.
  scene_.SetMasterAlpha(40);
  scene_.ApplyHueChange(1);
  // Grey 128 is 16 on five bits (128 / 8), hence shade 16 of the hue.
  const TColor32 shade16 = Color15To32(hues_.HueColor(1, 16));
  EXPECT_EQ(scene_.ItemLayer().Bitmap.Pixel(2, 0), shade16);
  // The restore takes the loaded image's drawing properties.
  EXPECT_EQ(scene_.ItemLayer().Bitmap.MasterAlpha, 255);
  ASSERT_TRUE(scene_.PartialHueNumber().has_value());

  scene_.ApplyHueChange(std::nullopt);
  EXPECT_EQ(scene_.ItemLayer().Bitmap.Pixel(2, 0), kGrey);
  EXPECT_FALSE(scene_.PartialHueNumber().has_value());
}

TEST_F(ItemSceneTest, DrawModeSwitchRereadsTheFileAndKeysOutOnTheWayBack) {
  scene_.LoadItem(item_);
  // Blue in place of red tells a fresh read of the file from a reuse of the loaded pixels.
  WriteItem(BitmapOf(3, {kBlue, kWhite, kWhite}));
  EXPECT_EQ(scene_.ToggleDrawMode(), TDrawMode::dmTransparent);
  EXPECT_EQ(scene_.ItemLayer().Bitmap.Pixel(0, 0), kBlue);
  EXPECT_EQ(scene_.ItemLayer().Bitmap.Pixel(1, 0), kWhite);  // no key-out
  EXPECT_EQ(scene_.ToggleDrawMode(), TDrawMode::dmBlend);
  EXPECT_EQ(scene_.ItemLayer().Bitmap.Pixel(1, 0), kWhite & kRgbMask);
  // The loaded image is not touched by either switch.
  EXPECT_EQ(scene_.OriginalLayer().Bitmap.Pixel(0, 0), kRed);

  // The switch needs the file, so without it the call throws and the draw mode stays as it was.
  std::filesystem::remove(item_);
  EXPECT_THROW(scene_.ToggleDrawMode(), Error);
  EXPECT_EQ(scene_.ItemLayer().Bitmap.DrawMode, TDrawMode::dmBlend);
}

TEST_F(ItemSceneTest, ReloadInBlendRebuildsTheShownImageWithTheUsersState) {
  scene_.LoadItem(item_);
  scene_.SetOffsetX(4);
  scene_.SetOffsetY(-2);
  scene_.PlaceItemLayer();
  scene_.ApplyHueChange(1);
  // Has to follow the hue change, which puts the opacity back to that of the loaded image.
  scene_.SetMasterAlpha(90);
  // One pixel wider than before, so the reload must also resize the layer's rectangle.
  WriteItem(BitmapOf(4, {kBlue, kWhite, kGrey, kRed}));
  const std::uint64_t revision = scene_.ShownRevision();
  scene_.ReloadItem();
  EXPECT_GT(scene_.ShownRevision(), revision) << "a preview on the old image cannot be taken back";

  // The pixels a fresh load of the new file and the same hue change give.
  ItemScene redone(hues_, Bodies(), kOpaqueBlack);
  redone.LoadItem(item_);
  redone.ApplyHueChange(1);
  const TBitmap32& shown = scene_.ItemLayer().Bitmap;
  EXPECT_EQ(testing::PixelsOf(shown), testing::PixelsOf(redone.ItemLayer().Bitmap));
  EXPECT_EQ(shown.Pixel(2, 0), Color15To32(hues_.HueColor(1, 16)));
  EXPECT_EQ(testing::PixelsOf(scene_.OriginalLayer().Bitmap),
            (std::vector<TColor32>{kBlue, kWhite, kGrey, kRed}));
  EXPECT_EQ(shown.DrawMode, TDrawMode::dmBlend);
  EXPECT_EQ(shown.MasterAlpha, 90);
  // The loaded image keeps its own drawing properties for later hue changes.
  EXPECT_EQ(scene_.OriginalLayer().Bitmap.MasterAlpha, 255);
  // The offset is kept and the size is new: 4 + 4 gives the right edge 8, and -2 + 1 the bottom
  // edge -1.
  EXPECT_EQ(scene_.ItemLayer().Location, (TRect{4, -2, 8, -1}));
  EXPECT_EQ(scene_.PartialHueNumber(), std::optional<std::int32_t>(1));
}

TEST_F(ItemSceneTest, ReloadInTransparentShowsTheFileAsRead) {
  scene_.LoadItem(item_);
  scene_.ApplyHueChange(std::nullopt);
  ASSERT_EQ(scene_.ToggleDrawMode(), TDrawMode::dmTransparent);
  WriteItem(BitmapOf(2, {kWhite, kBlue}));
  scene_.ReloadItem();
  // The white keeps its full alpha, since nothing is keyed out in this mode.
  EXPECT_EQ(testing::PixelsOf(scene_.ItemLayer().Bitmap), (std::vector<TColor32>{kWhite, kBlue}));
  EXPECT_EQ(scene_.ItemLayer().Bitmap.DrawMode, TDrawMode::dmTransparent);
  EXPECT_EQ(scene_.ItemLayer().Location, (TRect{0, 0, 2, 1}));
  // Unlike a draw mode switch, a reload does replace the loaded image.
  EXPECT_EQ(scene_.OriginalLayer().Bitmap.Pixel(0, 0), kWhite);
  // Back in dmBlend the reloaded pixels are keyed out.
  EXPECT_EQ(scene_.ToggleDrawMode(), TDrawMode::dmBlend);
  EXPECT_EQ(scene_.ItemLayer().Bitmap.Pixel(0, 0), kWhite & kRgbMask);
}

TEST_F(ItemSceneTest, ReloadReadsTheLoadedFileWhenTheItemFileIsAnother) {
  scene_.LoadItem(item_);
  // As a save under another name leaves it: that file is not what is painted.
  const std::string exported = dir_.File("exported.bmp");
  WriteBmp32File(BitmapOf(1, {kWhite}), exported);
  // Changes the name alone; the layers and the file a reload reads stay the same.
  scene_.SetItemFile(exported);
  WriteItem(BitmapOf(2, {kBlue, kGrey}));
  scene_.ReloadItem();
  EXPECT_EQ(testing::PixelsOf(scene_.OriginalLayer().Bitmap),
            (std::vector<TColor32>{kBlue, kGrey}));
  EXPECT_EQ(scene_.ItemFile(), exported);
}

TEST_F(ItemSceneTest, AFailedReloadLeavesTheSceneAsItWas) {
  scene_.ReloadItem();  // nothing loaded: not read
  EXPECT_TRUE(scene_.ItemLayer().Bitmap.Empty());

  scene_.LoadItem(item_);
  scene_.SetMasterAlpha(70);
  // Two ways to fail in turn, a file that cannot be decoded and then one that is missing. Neither
  // may touch the pixels, opacity or position.
  testing::WriteFile(item_, {'B', 'M', 1, 2});
  EXPECT_THROW(scene_.ReloadItem(), Error);
  std::filesystem::remove(item_);
  EXPECT_THROW(scene_.ReloadItem(), Error);
  EXPECT_EQ(testing::PixelsOf(scene_.ItemLayer().Bitmap),
            (std::vector<TColor32>{kRed, kWhite & kRgbMask, kGrey}));
  EXPECT_EQ(scene_.ItemLayer().Bitmap.MasterAlpha, 70);
  EXPECT_EQ(scene_.OriginalLayer().Bitmap.Pixel(1, 0), kWhite);
  EXPECT_EQ(scene_.ItemLayer().Location, (TRect{0, 0, 3, 1}));
}

TEST_F(ItemSceneTest, ExportHoldsThePlacedItemOverBlackWithoutTheBody) {
  scene_.LoadItem(item_);
  // Puts the three-pixel item across the right edge: red and white land in the last two columns,
  // and the grey falls outside the frame.
  scene_.SetOffsetX(kBodyWidth - 2);
  scene_.SetOffsetY(1);
  scene_.PlaceItemLayer();
  // Replaces the body as the base. Without this the keyed-out white would show the body's blue
  // instead of black.
  scene_.FillBase(kOpaqueBlack);
  const TBitmap32 capture = scene_.CaptureExport();
  ASSERT_EQ(capture.Width(), kBodyWidth);
  ASSERT_EQ(capture.Height(), kBodyHeight);
  EXPECT_EQ(capture.Pixel(kBodyWidth - 2, 1), kRed);
  EXPECT_EQ(capture.Pixel(kBodyWidth - 1, 1), kOpaqueBlack);  // keyed-out white over black
  EXPECT_EQ(capture.Pixel(0, 0), kOpaqueBlack);               // the body is not in it
}

// A scene made without bodies exports what a scene with them does once its base
// is black, in every state the export captures.
TEST_F(ItemSceneTest, SceneWithoutBodiesExportsAsTheFullScene) {
  const struct {
    const char* name;
    int offset_x, offset_y, opacity;
    bool transparent_mode;
  } cases[] = {
      {"at the corner", 0, 0, 255, false},
      {"across the right edge, half opaque", kBodyWidth - 2, 5, 128, false},
      {"above and left of the frame", -2, -1, 255, false},
      {"transparent draw mode", 4, 3, 90, true},
  };
  // Three wide and two high, with a partly transparent colour and a 0 pixel added, so that
  // blending and skipped pixels are compared as well.
  WriteItem(BitmapOf(3, {kRed, kWhite, Color32(9, 8, 7, 100), kGrey, kBlue, 0}));
  for (const auto& c : cases) {
    ItemScene bodiless(hues_, {}, kOpaqueBlack);
    ItemScene full(hues_, Bodies(), kOpaqueBlack);
    // Both scenes go through the same steps in the same order, which leaves the bodies as their
    // only difference.
    for (ItemScene* scene : {&bodiless, &full}) {
      scene->LoadItem(item_);
      scene->SetOffsetX(c.offset_x);
      scene->SetOffsetY(c.offset_y);
      scene->PlaceItemLayer();
      scene->SetMasterAlpha(c.opacity);
      if (c.transparent_mode) scene->ToggleDrawMode();
      scene->FillBase(kOpaqueBlack);
    }
    // Filling the base does not create a scene bitmap; the export has to do without one.
    EXPECT_TRUE(bodiless.SceneBitmap().Empty()) << c.name;
    EXPECT_EQ(testing::PixelsOf(bodiless.CaptureExport()), testing::PixelsOf(full.CaptureExport()))
        << c.name;
  }
}

TEST_F(ItemSceneTest, SceneWithoutBodiesShowsABodyOnceGivenAndChosen) {
  ItemScene scene(hues_, {}, kOpaqueBlack);
  scene.SetBodies(Bodies());
  // Choosing the body is what builds the scene bitmap, at the size of the view rather than of the
  // body.
  scene.ChooseBody(1);
  ASSERT_EQ(scene.SceneBitmap().Width(), kViewWidth);
  ASSERT_EQ(scene.SceneBitmap().Height(), kViewHeight);
  TBitmap32 picture;
  scene.ComposePreview(picture);
  EXPECT_EQ(picture.Pixel(0, 0), kGrey);
  EXPECT_EQ(picture.Pixel(kViewWidth - 1, kViewHeight - 1), kOpaqueBlack);
}

TEST_F(ItemSceneTest, BodyChoiceColourFillAndTheBodyImageAfterAnExport) {
  scene_.ChooseBody(1);
  TBitmap32 picture;
  scene_.ComposePreview(picture);
  EXPECT_EQ(picture.Pixel(0, 0), kGrey);
  // The far corner lies outside the body, so it shows the background the scene was made with.
  EXPECT_EQ(picture.Pixel(kViewWidth - 1, kViewHeight - 1), kOpaqueBlack);

  // The fill covers the whole view, including the part the body does not reach.
  scene_.FillBase(kRed);
  scene_.ComposePreview(picture);
  EXPECT_EQ(picture.Pixel(kViewWidth - 1, 0), kRed);

  // Makes the body image itself the base, at the body's width. Its grey shows that the fill left
  // the chosen body unchanged.
  scene_.ShowBodyImage();
  scene_.ComposePreview(picture);
  EXPECT_EQ(picture.Pixel(0, 0), kGrey);
  EXPECT_EQ(scene_.View().Bitmap().Width(), kBodyWidth);
  // Returns to the view-sized bitmap, which the width tells from the body image.
  scene_.ShowSceneBitmap();
  EXPECT_EQ(scene_.View().Bitmap().Width(), kViewWidth);
}

}  // namespace
}  // namespace tarvelin

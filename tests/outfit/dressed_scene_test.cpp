// SPDX-License-Identifier: MIT
#include "outfit/dressed_scene.h"

#include <gtest/gtest.h>

#include "files/bmp/bmp_writer.h"
#include "support/pixels.h"
#include "support/probe_wardrobe.h"

namespace tarvelin {
namespace {

using testing::OwnX;
using testing::ProbeWord;
using testing::Screen;

// Opaque, so where the item lies on top the preview must hold exactly this value.
constexpr TColor32 kItemColour = Color32(0, 0, 200, 255);

// Runs the whole path from client files on disk to the composed picture, with an item of 40 by 4
// pixels.
class DressedSceneTest : public ::testing::Test {
 protected:
  // The client files and the item's bitmap must be on disk before they are read, which is why the
  // wardrobe is filled in here and not by a member initialiser.
  DressedSceneTest() {
    testing::WriteWardrobeClient(dir_.path().string(), testing::ProbeWardrobe());
    wardrobe_ = std::make_unique<ClientWardrobe>(ClientWardrobe::Read(dir_.path().string()));
    WriteBmp32File(testing::Filled(40, 4, kItemColour), dir_.File("item.bmp"));
    scene_.SetBodies(wardrobe_->Bodies().Bitmaps(hues_, 0, {}));
    scene_.LoadItem(dir_.File("item.bmp"));
  }

  // Each tile is worn with hue 0, so the probe words show unchanged. The item goes in by its layer
  // alone, without a tile.
  TBitmap32 Preview(std::vector<int> tiles, int item_layer) {
    Outfit outfit;
    for (const int tile : tiles) outfit.worn.push_back({tile, 0});
    outfit.item_layer = item_layer;
    // Kept in the fixture so that a test can move the item and compose again from the same layers.
    layers_ = DressLayers(*wardrobe_, outfit, hues_);
    DressScene(scene_, outfit.body, layers_);
    TBitmap32 picture;
    ComposeDressedPreview(scene_, layers_, picture);
    return picture;
  }

  testing::TempDir dir_;
  HueTable hues_;
  std::unique_ptr<ClientWardrobe> wardrobe_;
  // Built from hues_, which must stay declared above it because members are initialised in
  // declaration order.
  ItemScene scene_{hues_, {testing::Filled(2, 2, kOpaqueBlack)}, kOpaqueBlack};
  DressedLayers layers_;
};

// The item covers columns 0 to 39, so column 45 shows the plain background.
TEST_F(DressedSceneTest, TheItemIsDrawnBetweenTheLayersBelowAndAbove) {
  const TBitmap32 picture = Preview({5, 11}, kLayerRobe);
  EXPECT_EQ(picture.Width(), kViewWidth);
  EXPECT_EQ(picture.Pixel(OwnX(5), 0), kItemColour);  // the shirt is under the item
  EXPECT_EQ(picture.Pixel(OwnX(11), 0), Screen(ProbeWord(11)));
  EXPECT_EQ(picture.Pixel(testing::kTopX, testing::kTopY), Screen(ProbeWord(11)));
  EXPECT_EQ(picture.Pixel(45, 0), kOpaqueBlack);
}

// Preview is called here for what it leaves in scene_ and layers_. At 20,1 the item spans columns
// 20 to 59 and rows 1 to 4, which frees the shirt's pixel in row 0 and leaves column 60 black.
TEST_F(DressedSceneTest, ANudgeRecomposesOnlyTheItemsPlace) {
  Preview({5, 11}, kLayerRobe);
  scene_.SetOffsetX(20);
  scene_.SetOffsetY(1);
  scene_.PlaceItemLayer();
  // Full alpha lets the item's pixels be compared with kItemColour exactly.
  scene_.SetMasterAlpha(255);
  TBitmap32 picture;
  ComposeDressedPreview(scene_, layers_, picture);
  EXPECT_EQ(picture.Pixel(OwnX(5), 0), Screen(ProbeWord(5)));
  EXPECT_EQ(picture.Pixel(20, 1), kItemColour);
  EXPECT_EQ(picture.Pixel(59, 4), kItemColour);
  EXPECT_EQ(picture.Pixel(60, 4), kOpaqueBlack);
}

// The pixel 30,3 lies inside the item's 40 by 4 area, so black there shows that the robe
// suppressed the whole item and did not merely overlap it.
TEST_F(DressedSceneTest, AHiddenItemIsNotDrawn) {
  const TBitmap32 picture = Preview({22}, kLayerTorso);
  EXPECT_EQ(picture.Pixel(30, 3), kOpaqueBlack);
  EXPECT_EQ(picture.Pixel(testing::kTopX, testing::kTopY), Screen(ProbeWord(22)));
}

// The only painted pixel of margins is at column 1, row 1, hence one row and one column in the
// text. No warning comes for an item that was not moved, nor for a moved one that is wholly
// transparent and so has no margins to measure.
TEST(ItemMarginsWarningTest, AMovedItemIsToldOfItsMargins) {
  constexpr TColor32 o = kItemColour, _ = 0;
  const TBitmap32 margins = testing::BitmapOf(3, {_, _, _, _, o, _});
  const struct {
    const TBitmap32 item;
    int x, y;
    std::optional<std::string> text;
  } cases[] = {
      {margins, 0, 0, std::nullopt},
      {testing::BitmapOf(2, {_, _, _, _}), 3, 0, std::nullopt},
      {margins, -2, 5,
       "The item's file has 1 transparent rows at its top and 1 columns at its left, and is "
       "shown moved by -2,5: the game places it by those margins alone, so its file as it is "
       "lands elsewhere in the game (the export keeps the move in its margins)"},
  };
  for (const auto& c : cases) {
    const std::optional<OutfitWarning> warning = ItemMarginsWarning(c.item, c.x, c.y);
    EXPECT_EQ(warning.has_value(), c.text.has_value());
    if (warning && c.text) {
      EXPECT_EQ(warning->text, *c.text);
    }
  }
}

}  // namespace
}  // namespace tarvelin

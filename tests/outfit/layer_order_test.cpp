// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "outfit/dressed_layers.h"
#include "outfit/worn_layer.h"
#include "preview/view_geometry.h"
#include "support/pixels.h"
#include "support/probe_wardrobe.h"

namespace tarvelin {
namespace {

using testing::DrawnLayers;
using testing::TopLayer;

// In the probe wardrobe a tile from 1 to 24 is worn on the layer of the same number, so the lists
// of tiles below read as lists of layers. The named special tiles are the exception.
class LayerOrderTest : public ::testing::Test {
 protected:
  // Without item_tile the item is ordered by its layer alone; with it, the tile's own special
  // cases apply too.
  DressedLayers Dress(std::vector<int> tiles, int item_layer,
                      std::optional<int> item_tile = std::nullopt) {
    Outfit outfit;
    for (const int tile : tiles) outfit.worn.push_back({tile, 0});
    outfit.item_layer = item_layer;
    outfit.item_tile = item_tile;
    return DressLayers(wardrobe_, outfit, hues_);
  }

  testing::TempDir dir_;
  HueTable hues_;
  // The lambda writes the client files before reading them. It uses dir_, which therefore has to
  // stay declared above this member.
  ClientWardrobe wardrobe_ = [this] {
    testing::WriteWardrobeClient(dir_.path().string(), testing::ProbeWardrobe());
    return ClientWardrobe::Read(dir_.path().string());
  }();
};

// Builds the expected picture by hand: the body over opaque black, then the probe gump's pixels,
// four in row 2 and one of the layer's own in row 0. The comparison covers the full view, so a
// stray pixel anywhere fails it.
TEST_F(LayerOrderTest, EachLayerAloneIsItsGumpOverTheBody) {
  for (int layer = 1; layer <= 24; ++layer) {
    SCOPED_TRACE(layer);
    // The artist's item must not take the layer under test, since a worn tile on the item's layer
    // is left out. Layer 21 is used for the item, and 8 when 21 itself is tested.
    const DressedLayers layers = Dress({layer}, layer == 21 ? 8 : 21);
    TBitmap32 expected = wardrobe_.Bodies().Bitmaps(hues_, 0, {})[0];
    TBitmap32 body(kViewWidth, kViewHeight);
    body.Clear(kOpaqueBlack);
    body.Draw(0, 0, expected);
    for (int x = 0; x < 4; ++x) body.SetPixel(x, 2, testing::Screen(testing::ProbeWord(layer)));
    body.SetPixel(testing::OwnX(layer), 0, testing::Screen(testing::ProbeWord(layer)));
    EXPECT_EQ(testing::PixelsOf(testing::Composite(layers)), testing::PixelsOf(body));
    EXPECT_TRUE(layers.warnings.empty());
  }
}

// The order as formats.md lists it, bottom first: each layer over the one before.
TEST_F(LayerOrderTest, EachLayerIsDrawnOverTheOneBeforeIt) {
  const std::array<int, 24> order = {20, 5,  4,  3,  24, 19, 13, 17, 8, 14, 15, 7,
                                     23, 22, 12, 10, 11, 16, 18, 6,  1, 2,  9,  21};
  // Checking neighbours is enough to pin the whole order: 23 pairs for 24 layers, less those
  // passed over below.
  for (std::size_t i = 1; i < order.size(); ++i) {
    const int below = order[i - 1], above = order[i];
    // A layer that covers the one below hides it completely, so there would be no second layer to
    // find in the picture.
    if (LayerCovers(above, below)) continue;
    SCOPED_TRACE(std::to_string(below) + " then " + std::to_string(above));
    const int item_layer = above == 21 || below == 21 ? 8 : 21;
    // The upper layer is listed first, so a picture that merely followed the order of the outfit's
    // list would fail.
    const TBitmap32 picture = testing::Composite(Dress({above, below}, item_layer));
    EXPECT_EQ(TopLayer(picture), above);
    EXPECT_EQ(DrawnLayers(picture), (std::set<int>{below, above}));
  }
}

// The worn column holds tiles, while top and drawn hold layers: kSleevesTile shows up as 19 and
// kTorsoUnderArmsTile as 13. A worn layer missing from drawn was hidden, as with {13, 19, 22, 5},
// where the robe removes 13 and 19 but leaves the shirt.
TEST_F(LayerOrderTest, SpecialCasesOfTheOrder) {
  using testing::kSleevesTile;
  using testing::kTorsoUnderArmsTile;
  struct Case {
    const char* name;
    std::vector<int> worn;
    int top;
    std::set<int> drawn;
  };
  const Case cases[] = {
      {"hair over a robe", {11, 22}, 11, {11, 22}},
      {"necklace over a robe", {22, 10}, 10, {10, 22}},
      {"waist over a robe", {12, 22}, 12, {12, 22}},
      {"a robe hides torso and arms", {13, 19, 22, 5}, 22, {5, 22}},
      {"leg armour hides pants and shoes", {3, 4, 24}, 24, {24}},
      {"torso over arms", {13, 19}, 13, {13, 19}},
      {"sleeves over the torso", {13, kSleevesTile}, 19, {13, 19}},
      {"a torso that goes under the arms", {kTorsoUnderArmsTile, 19}, 19, {13, 19}},
      {"face over arms", {15, 19}, 15, {15, 19}},
      {"sleeves over the face", {15, kSleevesTile}, 19, {15, 19}},
      {"gloves over sleeves", {7, kSleevesTile}, 7, {7, 19}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The item sits on layer 21, which none of the cases wears, so it displaces nothing.
    const TBitmap32 picture = testing::Composite(Dress(c.worn, 21));
    EXPECT_EQ(TopLayer(picture), c.top);
    EXPECT_EQ(DrawnLayers(picture), c.drawn);
  }
}

// The worn robe, tile 22, appears neither under nor over: the item takes its layer, and that
// replacement raises no warning.
TEST_F(LayerOrderTest, TheArtistsItemSplitsTheLayersAndCoversAsItsLayerDoes) {
  // A robe: the shirt goes under it, the hair over it, torso and arms not at all.
  const DressedLayers robe = Dress({5, 11, 13, 19, 22}, kLayerRobe);
  EXPECT_EQ(DrawnLayers(robe.under), (std::set<int>{5}));
  EXPECT_EQ(DrawnLayers(robe.over), (std::set<int>{11}));
  EXPECT_FALSE(robe.item_hidden);
  EXPECT_TRUE(robe.warnings.empty());

  // Sleeves: the torso goes under them once the item's tile says so.
  EXPECT_EQ(DrawnLayers(Dress({13}, kLayerArms).over), (std::set<int>{13}));
  // By layer alone the torso goes over the arms, as in the check above; naming the tile moves the
  // same torso to the other side of the item.
  EXPECT_EQ(DrawnLayers(Dress({13}, kLayerArms, testing::kSleevesTile).under), (std::set<int>{13}));
}

// The hidden item is both flagged and explained, and the warning names the layer that covers it.
// The size is asserted first because the checks after it index the list.
TEST_F(LayerOrderTest, ACoveringLayerHidesTheArtistsItem) {
  const DressedLayers layers = Dress({22}, kLayerTorso);
  EXPECT_TRUE(layers.item_hidden);
  ASSERT_EQ(layers.warnings.size(), 1u);
  EXPECT_EQ(layers.warnings[0].kind, OutfitWarning::Kind::kItemHidden);
  EXPECT_EQ(layers.warnings[0].text,
            "The item, worn on layer 13 (torso), is hidden by what is worn on layer 22 (robe)");
}

}  // namespace
}  // namespace tarvelin

// SPDX-License-Identifier: MIT
// A client folder with an item on every layer, each gump a probe that shows
// whether it is drawn and which item is on top, and the rules of the game's
// screen colours to state expected pixels by.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "image/bitmap32.h"
#include "outfit/client_wardrobe.h"
#include "outfit/dressed_layers.h"
#include "support/outfit_writer.h"
#include "support/temp_dir.h"

namespace tarvelin::testing {

// The colour word of the item on layer (or of probe n > 24): not grey, so that
// no partial hue takes it.
constexpr ColorWord15 ProbeWord(int n) { return static_cast<ColorWord15>(n << 10 | 1 << 5); }

// The word on screen as the game widens it: v x 255 / 31 each channel.
constexpr TColor32 Screen(ColorWord15 w) {
  const auto wide = [](unsigned v) { return static_cast<std::uint8_t>(v * 255 / 31); };
  return Color32(wide((w >> 10) & 31), wide((w >> 5) & 31), wide(w & 31), 255);
}

// Every probe gump shares the pixels of row 2, columns 0..3 (where the top one
// shows) and owns pixel (8 + layer, 0) (which shows whether it is drawn).
inline constexpr int kTopX = 1, kTopY = 2;
constexpr int OwnX(int layer) { return 8 + layer; }

inline GumpWords ProbeGump(int layer, ColorWord15 word) {
  std::vector<ColorWord15> words(40 * 4, 0);
  for (int x = 0; x < 4; ++x) words[2 * 40 + x] = word;
  words[static_cast<std::size_t>(OwnX(layer))] = word;
  return Words(40, 4, std::move(words));
}

// Tile L (1..24) is a wearable on layer L, animation 100 + L, with a probe
// gump for men only. Tiles 30 and 31: sleeves (arms, animation 0x210) and a
// torso of animation 0x21A, which put the torso under the arms.
inline constexpr int kSleevesTile = 30, kTorsoUnderArmsTile = 31;

inline WardrobeFiles ProbeWardrobe() {
  WardrobeFiles files;
  for (int layer = 1; layer <= 24; ++layer) {
    files.items[layer] = {kTileWearable, layer, 100 + layer, "probe " + std::to_string(layer)};
    files.gumps[50100 + layer] = ProbeGump(layer, ProbeWord(layer));
  }
  files.items[kSleevesTile] = {kTileWearable, 19, 0x210, "sleeves"};
  files.gumps[50000 + 0x210] = ProbeGump(19, ProbeWord(19));
  files.items[kTorsoUnderArmsTile] = {kTileWearable, 13, 0x21A, "tunic"};
  files.gumps[50000 + 0x21A] = ProbeGump(13, ProbeWord(13));
  return files;
}

// The paperdoll without the artist's item: under, with over drawn on top.
inline TBitmap32 Composite(const DressedLayers& layers) {
  TBitmap32 picture = layers.under;
  for (std::size_t i = 0; i < picture.PixelCount(); ++i) {
    if (AlphaOf(layers.over.Bits()[i]) != 0) picture.Bits()[i] = layers.over.Bits()[i];
  }
  return picture;
}

// The layers whose own probe pixel shows in picture.
inline std::set<int> DrawnLayers(const TBitmap32& picture) {
  std::set<int> drawn;
  for (int layer = 1; layer <= 24; ++layer) {
    if (picture.Pixel(OwnX(layer), 0) == Screen(ProbeWord(layer))) drawn.insert(layer);
  }
  return drawn;
}

// The layer whose probe is on top, or 0.
inline int TopLayer(const TBitmap32& picture) {
  for (int layer = 1; layer <= 24; ++layer) {
    if (picture.Pixel(kTopX, kTopY) == Screen(ProbeWord(layer))) return layer;
  }
  return 0;
}

}  // namespace tarvelin::testing

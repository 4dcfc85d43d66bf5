// SPDX-License-Identifier: MIT
#include "gumps/decode/gump_bitmap.h"

#include <array>

namespace tarvelin {

namespace {

// Every colour word as the game shows it; bit 15 carries no colour.
const std::array<TColor32, 32768>& ShownColours() {
  static const std::array<TColor32, 32768> colours = [] {
    std::array<TColor32, 32768> table;
    for (unsigned w = 0; w < table.size(); ++w) table[w] = GameColour32(ColorWord15(w));
    return table;
  }();
  return colours;
}

}  // namespace

GumpPixels::GumpPixels(const GameHue* hue) : shown_(ShownColours().data()), hue_(hue) {}

TBitmap32 GumpBitmap(const GumpWords& gump, const GameHue* hue) {
  TBitmap32 bitmap(gump.width, gump.height);
  TColor32* out = bitmap.Bits();
  const GumpPixels pixel(hue);
  for (const ColorWord15 word : gump.words) *out++ = pixel(word);
  return bitmap;
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "gumps/gump_bitmap.h"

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

TColor32 GumpPixel(ColorWord15 word, const GameHue* hue) {
  if (word == 0) return 0;
  return ShownColours()[hue ? GameHuedWord(word, *hue) : word & 0x7FFF];
}

TBitmap32 GumpBitmap(const GumpWords& gump, const GameHue* hue) {
  TBitmap32 bitmap(gump.width, gump.height);
  TColor32* out = bitmap.Bits();
  for (const ColorWord15 word : gump.words) *out++ = GumpPixel(word, hue);
  return bitmap;
}

}  // namespace tarvelin

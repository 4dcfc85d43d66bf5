// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "colour/colour_word.h"
#include "image/bitmap32.h"
#include "image/game_hue.h"
#include "image/key_out.h"

namespace tarvelin {

// Pixel p drawn over black weighted by its alpha, as Blend mode at full opacity
// draws it; the result is opaque.
constexpr TColor32 OverBlack(TColor32 p) {
  const TColor32 a = p >> 24;
  // Each channel c becomes (c x a + 127) / 255, computed as (x + x / 256) / 256
  // with x = c x a + 128, exact for bytes; red and blue share one multiply,
  // their lanes being too far apart to carry into each other.
  TColor32 rb = (p & 0x00FF00FF) * a + 0x00800080;
  rb = ((rb + ((rb >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
  TColor32 g = ((p >> 8) & 0xFF) * a + 0x80;
  g = (g + (g >> 8)) >> 8;
  return 0xFF000000u | rb | (g << 8);
}

// The colour that the export gives loaded pixel p, which is what reaches the
// game's files: p keyed out (KeyOutExtremes), then drawn over black as the
// export draws a fresh load. So a keyed-out pixel or one of alpha 0 becomes
// black. The result is opaque.
constexpr TColor32 ExportedColour(TColor32 p) {
  return OverBlack(p & ~(static_cast<TColor32>(IsExtremeColour(p)) * 0xFF000000u));
}

// The 15-bit word the game stores for colour c: the top five bits of each
// channel. The word 0 is transparent in the game.
constexpr ColorWord15 ArtWord(TColor32 c) {
  return static_cast<ColorWord15>(((c >> 9) & 0x7C00) | ((c >> 6) & 0x03E0) | ((c >> 3) & 0x001F));
}

// Makes game the game's picture of loaded (size, and the drawing properties of
// loaded as PrepareShownImage copies them): each pixel's art word
// (ArtWord(ExportedColour(p))), the word 0 transparent (the pixel 0), any other
// recoloured by hue when it is given (GameHuedWord) and shown as GameColour32.
// A transparent pixel is 0 in all four bytes, so that it is left out under
// either draw mode.
void PrepareGameImage(const TBitmap32& loaded, TBitmap32& game, const GameHue* hue);

}  // namespace tarvelin

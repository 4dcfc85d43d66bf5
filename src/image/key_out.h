// SPDX-License-Identifier: MIT
#pragma once

#include "colour/colour32.h"
#include "image/bitmap32.h"

namespace tarvelin {

// Gives alpha 0 to every pixel whose red, green and blue equal colour's; the
// colours stay, and the pixel's alpha plays no part in the test.
void KeyOutColor(TBitmap32& bitmap, TColor32 colour);

// True when red, green and blue all lie in 0..7 or all in 248..255.
constexpr bool IsExtremeColour(TColor32 c) {
  const TColor32 high_bits = c & 0x00F8F8F8;
  return high_bits == 0 || high_bits == 0x00F8F8F8;
}

// c keyed out: alpha 0 for an extreme colour, c itself otherwise. Branch-free,
// since item art mixes the cases pixel by pixel and a mispredicted branch costs
// more than the work.
constexpr TColor32 KeyedOut(TColor32 c) {
  return c & ~(static_cast<TColor32>(IsExtremeColour(c)) * 0xFF000000u);
}

// Keys out the near-black and near-white ranges in one pass over the pixels.
void KeyOutExtremes(TBitmap32& bitmap);

}  // namespace tarvelin

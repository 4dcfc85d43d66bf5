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

// Keys out the near-black and near-white ranges in one pass over the pixels.
void KeyOutExtremes(TBitmap32& bitmap);

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "image/key_out.h"

namespace tarvelin {

// Clears alpha in place across a bitmap, for one colour or for both extreme ranges; masking colour
// first keeps its own alpha out of the comparison.
void KeyOutColor(TBitmap32& bitmap, TColor32 colour) {
  const TColor32 key = colour & kRgbMask;
  TColor32* p = bitmap.Bits();
  for (std::size_t i = 0, n = bitmap.PixelCount(); i < n; ++i) {
    if ((p[i] & kRgbMask) == key) p[i] &= kRgbMask;
  }
}

void KeyOutExtremes(TBitmap32& bitmap) {
  TColor32* p = bitmap.Bits();
  for (std::size_t i = 0, n = bitmap.PixelCount(); i < n; ++i) p[i] = KeyedOut(p[i]);
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "preview/magnifier.h"

#include <algorithm>
#include <cmath>

namespace tarvelin {

// Turns a zoom position into a magnification level and a sampling radius, then builds the
// magnifier picture pixel by pixel from the square they describe. Positions outside 1..4 are
// clamped here, so the radius is always between 6 and 25 and its division never meets zero.
int ZoomLevel(int position) { return std::clamp(position, 1, 4) * 4; }

int ZoomRadius(int position) {
  // nearbyint rounds halves to even under the default rounding mode: 12.5 gives 12.
  return static_cast<int>(std::nearbyint(100.0 / ZoomLevel(position)));
}

TBitmap32 Magnify(const TBitmap32& picture, int x, int y, int position, TColor32 outside_colour) {
  const int d = ZoomRadius(position);
  const int side = 2 * d;
  TBitmap32 magnified(kMagnifierSize, kMagnifierSize);
  for (int oy = 0; oy < kMagnifierSize; ++oy) {
    // The offset is divided while still non-negative, so it rounds down even where the square
    // starts at a negative coordinate. At position 3, d is 8 and side 16: rows 0..6 show y - 8,
    // row 7 gives 112 / 100 and shows y - 7.
    const long long sy = static_cast<long long>(y) - d + oy * side / kMagnifierSize;
    TColor32* row = magnified.ScanLine(oy);
    for (int ox = 0; ox < kMagnifierSize; ++ox) {
      const long long sx = static_cast<long long>(x) - d + ox * side / kMagnifierSize;
      const bool inside = sx >= 0 && sy >= 0 && sx < picture.Width() && sy < picture.Height();
      row[ox] = inside ? picture.Pixel(static_cast<int>(sx), static_cast<int>(sy)) : outside_colour;
    }
  }
  magnified.FillRect(0, 0, kMagnifierSize, 1, kMagnifierFrame);
  magnified.FillRect(0, kMagnifierSize - 1, kMagnifierSize, kMagnifierSize, kMagnifierFrame);
  magnified.FillRect(0, 0, 1, kMagnifierSize, kMagnifierFrame);
  magnified.FillRect(kMagnifierSize - 1, 0, kMagnifierSize, kMagnifierSize, kMagnifierFrame);
  return magnified;
}

}  // namespace tarvelin

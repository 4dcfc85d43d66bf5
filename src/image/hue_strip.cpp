// SPDX-License-Identifier: MIT
#include "image/hue_strip.h"

#include "image/partial_hue.h"

namespace tarvelin {

// Lays the shades from HueShades side by side, three columns each; band 31 asks for 93 to 95, one
// past the strip.
TBitmap32 MakeHueStrip(const HueTable& table, std::int32_t n) {
  const std::array<TColor32, 32> shades = HueShades(table, n);
  TBitmap32 strip(kHueStripWidth, kHueStripHeight);
  for (int i = 0; i < 32; ++i) strip.FillRect(3 * i, 0, 3 * i + 3, kHueStripHeight, shades[i]);
  return strip;
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "image/partial_hue.h"

#include "colour/colour_word.h"

namespace tarvelin {

namespace {

bool IsHueableGrey(TColor32 c) {
  const std::uint8_t r = RedOf(c);
  return r != 0 && r == GreenOf(c) && r == BlueOf(c);
}

}  // namespace

std::array<TColor32, 32> HueShades(const HueTable& table, std::int32_t n) {
  // Truncating mod: a negative n stays negative and so has no entry.
  const std::int32_t hue = n % 16384;
  std::array<TColor32, 32> shades;
  for (int i = 0; i < 32; ++i) shades[i] = Color15To32(table.HueColor(hue, i));
  return shades;
}

void ApplyPartialHue(TBitmap32& bitmap, std::int32_t n, const HueTable& table) {
  const std::array<TColor32, 32> shades = HueShades(table, n);
  TColor32* p = bitmap.Bits();
  for (std::size_t i = 0, count = bitmap.PixelCount(); i < count; ++i) {
    if (IsHueableGrey(p[i])) p[i] = shades[RedOf(p[i]) >> 3];
  }
}

}  // namespace tarvelin

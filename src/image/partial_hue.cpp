// SPDX-License-Identifier: MIT
#include "image/partial_hue.h"

#include "colour/colour_word.h"

namespace tarvelin {

// Looks up a hue's shades as 15-bit words, widens them to opaque pixels and repaints greys with
// them, each function building on the one before.
std::array<ColorWord15, 32> HueShadeWords(const HueTable& table, std::int32_t n) {
  // Truncating mod: a negative n stays negative and so has no entry.
  const std::int32_t hue = n % 16384;
  std::array<ColorWord15, 32> words;
  for (int i = 0; i < 32; ++i) words[i] = table.HueColor(hue, i);
  return words;
}

std::array<TColor32, 32> HueShades(const HueTable& table, std::int32_t n) {
  const std::array<ColorWord15, 32> words = HueShadeWords(table, n);
  std::array<TColor32, 32> shades;
  for (int i = 0; i < 32; ++i) shades[i] = Color15To32(words[i]);
  return shades;
}

void ApplyPartialHue(TBitmap32& bitmap, std::int32_t n, const HueTable& table) {
  const std::array<TColor32, 32> shades = HueShades(table, n);
  TColor32* p = bitmap.Bits();
  for (std::size_t i = 0, count = bitmap.PixelCount(); i < count; ++i) {
    // Grey 128 takes shade 16, and greys 1 to 7 take shade 0. Alpha is not tested, so a grey keyed
    // out earlier becomes opaque again.
    if (IsHueableGrey(p[i])) p[i] = shades[RedOf(p[i]) >> 3];
  }
}

}  // namespace tarvelin

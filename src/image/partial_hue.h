// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

#include "colour/hue_table.h"
#include "image/bitmap32.h"

namespace tarvelin {

// The 32 shades of hue n as colour words, n taken mod 16384 (truncating, so a
// negative n has no entry); shades without an entry are the word 0.
std::array<ColorWord15, 32> HueShadeWords(const HueTable& table, std::int32_t n);

// The same shades as opaque pixels (Color15To32); shades without an entry are opaque black.
std::array<TColor32, 32> HueShades(const HueTable& table, std::int32_t n);

// True for the pixels ApplyPartialHue repaints: red = green = blue, not 0.
constexpr bool IsHueableGrey(TColor32 c) {
  const std::uint8_t r = RedOf(c);
  return r != 0 && r == GreenOf(c) && r == BlueOf(c);
}

// Repaints every grey pixel (red = green = blue, not 0) with shade red / 8 of
// hue n, opaque. Other pixels, pure black among them, keep their value.
void ApplyPartialHue(TBitmap32& bitmap, std::int32_t n, const HueTable& table);

}  // namespace tarvelin

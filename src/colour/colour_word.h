// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "colour/colour32.h"

namespace tarvelin {

// The hue file's colour word: blue in bits 0-4, green 5-9, red 10-14; bit 15 is ignored.
using ColorWord15 = std::uint16_t;

// Each 5-bit channel becomes v * 8: the low three bits stay 0, so the brightest is 248.
constexpr std::uint8_t GetRed15(ColorWord15 w) {
  return static_cast<std::uint8_t>(((w >> 10) & 31) * 8);
}
constexpr std::uint8_t GetGreen15(ColorWord15 w) {
  return static_cast<std::uint8_t>(((w >> 5) & 31) * 8);
}
constexpr std::uint8_t GetBlue15(ColorWord15 w) { return static_cast<std::uint8_t>((w & 31) * 8); }

// The colour word as an opaque pixel.
constexpr TColor32 Color15To32(ColorWord15 w) {
  return Color32(GetRed15(w), GetGreen15(w), GetBlue15(w), 255);
}

// The colour word as the game shows it, opaque: each 5-bit channel v becomes
// v * 255 / 31 rounded down, so 31 is 255 (the hue file's rule above gives 248).
constexpr TColor32 GameColor15To32(ColorWord15 w) {
  const auto widen = [](unsigned v) { return static_cast<std::uint8_t>(v * 255 / 31); };
  return Color32(widen((w >> 10) & 31), widen((w >> 5) & 31), widen(w & 31), 255);
}

}  // namespace tarvelin

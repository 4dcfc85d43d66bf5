// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace tarvelin {

// A pixel: alpha in bits 24-31, red 16-23, green 8-15, blue 0-7. Stored least
// significant byte first, so a pixel's bytes read blue, green, red, alpha.
using TColor32 = std::uint32_t;

constexpr TColor32 Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  return (TColor32{a} << 24) | (TColor32{r} << 16) | (TColor32{g} << 8) | TColor32{b};
}

constexpr std::uint8_t AlphaOf(TColor32 c) { return static_cast<std::uint8_t>(c >> 24); }
constexpr std::uint8_t RedOf(TColor32 c) { return static_cast<std::uint8_t>(c >> 16); }
constexpr std::uint8_t GreenOf(TColor32 c) { return static_cast<std::uint8_t>(c >> 8); }
constexpr std::uint8_t BlueOf(TColor32 c) { return static_cast<std::uint8_t>(c); }

// The red, green and blue of a pixel: what colour tests compare.
constexpr TColor32 kRgbMask = 0x00FFFFFF;

constexpr TColor32 kOpaqueBlack = 0xFF000000;

// c with alpha 255.
constexpr TColor32 MakeOpaque(TColor32 c) { return c | kOpaqueBlack; }

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

namespace tarvelin {

using PngGammaTable = std::array<std::uint8_t, 256>;

// The mapping of 8-bit values by a "gAMA" value g: v becomes
// 255 * (v / 255) ^ (100000 / (2.2 * g)), rounded to the nearest integer, halves
// to even. g = 0 (no usable chunk) gives the identity.
PngGammaTable MakeGammaTable(std::uint32_t g);

}  // namespace tarvelin

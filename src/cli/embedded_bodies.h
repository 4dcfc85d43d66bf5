// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

namespace tarvelin {

inline constexpr int kBodyImageCount = 4;

// The stored form of body image index (0 man, 1 woman, 2 elf, 3 elf woman), as
// built into the program from assets/bodies; DecodeBodyImage reads it. Index
// must lie in 0..kBodyImageCount - 1.
std::span<const std::uint8_t> EmbeddedBodyImage(int index);

}  // namespace tarvelin

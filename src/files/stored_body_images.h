// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace tarvelin {

inline constexpr int kBodyImageCount = 4;

// The stored form of the body images (DecodeBodyImage reads it) in body index
// order (man, woman, elf, elf woman), built into the program from
// assets/bodies: plain bytes, read before anything of Qt exists and without
// any data file beside the program.
extern const std::array<std::span<const std::uint8_t>, kBodyImageCount> kStoredBodyImages;

}  // namespace tarvelin

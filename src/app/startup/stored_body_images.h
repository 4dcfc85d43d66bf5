// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace tarvelin {

// The stored form of the four body images (DecodeBodyImage reads it) in the
// order of the background choices, built into the program from assets/bodies.
// Plain bytes, so that they are read before anything of Qt exists.
extern const std::array<std::span<const std::uint8_t>, 4> kStoredBodyImages;

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "image/bitmap32.h"

namespace tarvelin {

// The stored form of a body image: width and height as 32-bit little-endian
// integers, then each pixel as blue, green, red, alpha, top row first.
TBitmap32 DecodeBodyImage(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> EncodeBodyImage(const TBitmap32& bitmap);

}  // namespace tarvelin

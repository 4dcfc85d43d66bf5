// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image/bitmap32.h"

namespace tarvelin {

// The 32-bit BMP of bitmap: 54-byte header, negative height (top row first),
// each pixel blue, green, red and its alpha byte, no row padding.
std::vector<std::uint8_t> EncodeBmp32(const TBitmap32& bitmap);

// Writes EncodeBmp32(bitmap) to path, straight from the bitmap's memory, with
// the safe replacement and the messages of WriteFileSafely.
void WriteBmp32File(const TBitmap32& bitmap, const std::string& path);

}  // namespace tarvelin

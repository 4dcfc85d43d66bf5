// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image/bitmap32.h"

namespace tarvelin {

// What a written PNG keeps of each pixel.
enum class PngChannels {
  kRgb,   // 8-bit red, green and blue; the alpha byte is dropped
  kRgba,  // 8-bit red, green, blue and alpha, as the bitmap holds them
};

// The PNG file of bitmap, rows top first, not interlaced, encoded by libpng.
// Raises "Cannot write an empty image as PNG" for a bitmap without pixels and
// "Cannot encode the image of W x H pixels as PNG (<libpng's reason>)" when
// libpng fails, which in practice means it could not get its memory.
std::vector<std::uint8_t> EncodePng(const TBitmap32& bitmap, PngChannels channels);

// Writes EncodePng(bitmap, channels) to path with the safe replacement and the
// messages of WriteFileSafely; on any failure an existing file is untouched.
void WritePngFile(const TBitmap32& bitmap, const std::string& path, PngChannels channels);

}  // namespace tarvelin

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

// Writes EncodeBmp32(bitmap) to path. The bytes go to a new file in the same
// folder that is renamed over path only once complete and flushed, so a failure
// never harms an existing file and leaves no temporary behind. A replaced file
// keeps its permission bits; a symbolic link keeps pointing at the new file.
// Where no new file can be put in its place (a device or pipe, or a writable
// file in a folder that takes no new files) the bytes go straight into it.
// Raises "Cannot create file "<path>". <reason>" when path cannot be created or
// the user may not write it, and "Stream write error" when writing fails.
void WriteBmp32File(const TBitmap32& bitmap, const std::string& path);

}  // namespace tarvelin

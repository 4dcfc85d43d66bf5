// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

#include "image/bitmap32.h"

namespace tarvelin {

// Decodes a whole BMP file held in memory. A plain 32-bit BMP keeps its fourth
// bytes as alpha; every other kind is opaque. Raises Error on failure.
TBitmap32 DecodeBmp(std::span<const std::uint8_t> file);

}  // namespace tarvelin

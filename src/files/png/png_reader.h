// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

#include "image/bitmap32.h"

namespace tarvelin {

// Decodes a whole PNG file held in memory, drawn over opaque white: every pixel
// of the result has alpha 255. Raises Error with the user-visible message on failure.
TBitmap32 DecodePng(std::span<const std::uint8_t> file);

}  // namespace tarvelin

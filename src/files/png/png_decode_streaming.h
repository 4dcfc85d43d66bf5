// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

#include "image/bitmap32.h"

namespace tarvelin {

// The reference way of DecodePng: walks the chunks in order and inflates the
// image data with zlib as the chunks arrive, then builds the rows, and so
// decides every outcome, every error message included. Raises Error on failure,
// the size error of CheckImageSize for an image beyond max_pixels.
TBitmap32 DecodePngStreaming(std::span<const std::uint8_t> file,
                             std::int64_t max_pixels = kMaxPixels);

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

#include "files/png_chunk_walk.h"
#include "image/bitmap32.h"

namespace tarvelin {

// Builds the picture from the inflated image data, which must be exactly
// ImageDataSize(info.header) bytes: unfilters it in place, row by row, and
// converts each row into the pixels it covers (spread over the image for Adam7
// passes). Raises the invalid palette error for a palette image without "PLTE",
// the unsupported image error for an invalid filter type, and the errors of
// TBitmap32::SetSize.
TBitmap32 AssemblePicture(const PngImageInfo& info, std::span<std::uint8_t> data);

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "files/png/png_chunk_walk.h"
#include "image/bitmap32.h"

namespace tarvelin {

// Builds the picture from the inflated image data, which must be exactly
// ImageDataSize(info.header) bytes: unfilters it in place, row by row, and
// converts each row into the pixels it covers (spread over the image for Adam7
// passes). Raises the invalid palette error for a palette image without "PLTE",
// the unsupported image error for an invalid filter type, and the errors of
// TBitmap32::SetSize.
TBitmap32 AssemblePicture(const PngImageInfo& info, std::span<std::uint8_t> data);

// The rows of AssemblePicture into picture, sized to header, with converter:
// before each row calls ready(end), end the offset just past the row in data,
// and stops where it returns false. data may lie inside picture's own buffer
// where no row's pixels reach the data of the rows after it. Raises the
// unsupported image error for an invalid filter type.
void AssemblePictureRows(const PngHeader& header, const PngPixelConverter& converter,
                         std::uint8_t* data, TBitmap32& picture,
                         const std::function<bool(std::size_t)>& ready);

}  // namespace tarvelin

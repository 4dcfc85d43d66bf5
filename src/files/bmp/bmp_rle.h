// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

#include "files/bmp/bmp_header.h"
#include "files/bmp/bmp_palette.h"
#include "image/bitmap32.h"

namespace tarvelin {

// Decodes the RLE8 or RLE4 pixel data of file into image, which already has the
// header's size, with the end-of-line, end-of-bitmap and delta escapes. Pixels
// that the data never writes, and all pixels after data that ends early, are
// opaque black; runs past the end of a row are dropped.
void DecodeBmpRle(std::span<const std::uint8_t> file, const BmpHeader& header,
                  const BmpPalette& palette, TBitmap32& image);

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include "files/bmp/bmp_header.h"
#include "files/bmp/bmp_palette.h"
#include "files/byte_source.h"
#include "image/bitmap32.h"

namespace tarvelin {

// Decodes the RLE8 or RLE4 pixel data of file into image, which already has the
// header's size, with the end-of-line, end-of-bitmap and delta escapes. Pixels
// that the data never writes, and all pixels after data that ends early, are
// opaque black; runs past the end of a row are dropped. Reads no further than
// the end-of-bitmap escape.
void DecodeBmpRle(ByteSource& file, const BmpHeader& header, const BmpPalette& palette,
                  TBitmap32& image);

}  // namespace tarvelin

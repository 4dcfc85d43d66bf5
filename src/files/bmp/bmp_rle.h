// SPDX-License-Identifier: MIT
#pragma once

#include "files/bmp/bmp_header.h"
#include "files/bmp/bmp_palette.h"
#include "files/byte_source.h"
#include "image/bitmap32.h"

namespace tarvelin {

// The RLE8 or RLE4 pixel data of file as a width x height image (both above 0),
// with the end-of-line, end-of-bitmap and delta escapes. Pixels that the data
// never writes, and all pixels after data that ends early, are opaque black;
// runs past the end of a row are dropped. Reads no further than the
// end-of-bitmap escape. Raises "Stream read error" when the file cannot be read.
TBitmap32 DecodeBmpRle(ByteSource& file, const BmpHeader& header, const BmpPalette& palette,
                       int width, int height);

}  // namespace tarvelin

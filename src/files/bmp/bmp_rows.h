// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

#include "files/bmp/bmp_bitfields.h"
#include "files/bmp/bmp_header.h"
#include "files/bmp/bmp_palette.h"
#include "files/byte_source.h"
#include "image/bitmap32.h"

namespace tarvelin {

// Decodes the uncompressed pixel rows of an opaque BMP of 1, 2, 4, 8, 16, 24 or
// 32 bits per pixel into image, which already has the header's size. Indexed
// pixels take their colours from palette, 16- and 32-bit ones from fields.
// Pixels past the end of the file are opaque black. Reads no byte past the
// rows' end (BmpRowsEnd).
void DecodeBmpRows(ByteSource& file, const BmpHeader& header, const BmpPalette& palette,
                   const BmpBitFields& fields, TBitmap32& image);

// The width x height image of a plain 32-bit BMP, its rows copied as stored:
// the fourth byte of each pixel becomes its alpha. Raises "Stream read error",
// before allocating anything, when the rows end early.
TBitmap32 CopyBmp32Rows(std::span<const std::uint8_t> file, const BmpHeader& header, int width,
                        int height);

// Where the stored rows of a width x height image end in the file.
std::uint64_t BmpRowsEnd(const BmpHeader& header, int width, int height);

// The image row that the row-th stored row fills.
inline int ImageRowOf(const BmpHeader& header, const TBitmap32& image, std::int64_t row) {
  return static_cast<int>(header.height > 0 ? image.Height() - 1 - row : row);
}

}  // namespace tarvelin

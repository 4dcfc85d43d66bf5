// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "base/file_bytes.h"
#include "image/bitmap32.h"

namespace tarvelin {

// The largest BMP file that an image within kMaxPixels can need: every pixel in
// 4 bytes, with room for the headers, the palette and a gap before the pixels.
inline constexpr std::uint64_t kMaxBmpFileBytes = 4 * kMaxPixels + (std::uint64_t{16} << 20);

// Decodes a whole BMP file held in memory. A plain 32-bit BMP (planes 1, 32 bits,
// no compression, whatever its header's size) keeps its fourth bytes as alpha;
// every other kind (1, 2, 4 and 8 bits with a palette, 16 and 32 bits with masks,
// 24 bits, RLE8, RLE4, OS/2 headers) is opaque, and its pixels missing from a
// file that ends early are opaque black. An image with no pixels is 0 x 0.
// Raises Error with the user-visible message on failure: "Stream read error" when
// the headers, the palette, the masks or a plain 32-bit image's rows end early,
// "Bitmap image is not valid" for a file that is no BMP, a planes field other
// than 1 or a layout that is not decoded (JPEG, PNG, Huffman, RLE24), and the size
// error of CheckImageSize for an image beyond max_pixels, before allocating it.
TBitmap32 DecodeBmp(std::span<const std::uint8_t> file, std::int64_t max_pixels = kMaxPixels);

// Reads the BMP file whose start is head (its first kBmpHeadBytes, or all of
// it) as DecodeBmp decodes the whole file, reading no more of it than
// BmpBytesUsed says and holding a small piece of it at a time (a row, when a row
// is longer): a plain 32-bit image's rows go straight from the file into the
// bitmap's memory. Raises what DecodeBmp raises, the error of FileBytes::ReadAll
// for a file larger than kMaxBmpFileBytes once the header has been checked, and
// "Stream read error" for a file that shrinks while it is read.
TBitmap32 ReadBmpFile(const FileBytes& file, std::span<const std::uint8_t> head,
                      std::int64_t max_pixels = kMaxPixels);

// How much of a BMP's start BmpBytesUsed needs: the longest info header after the
// file header, then its masks or the largest palette.
inline constexpr std::size_t kBmpHeadBytes = 2048;
static_assert(kBmpHeadBytes >= 14 + 124 + 16 + 4 * 256);

// How many bytes from the start of a file DecodeBmp looks at, known from head:
// the file's first kBmpHeadBytes, or all of it when it is shorter. A file cut to
// that many bytes decodes as the whole file does. UINT64_MAX for run-length
// encoded pixels, whose end only their codes tell. Raises what DecodeBmp with
// max_pixels raises before it reads a pixel: the header, size, palette and mask
// errors.
std::uint64_t BmpBytesUsed(std::span<const std::uint8_t> head,
                           std::int64_t max_pixels = kMaxPixels);

}  // namespace tarvelin

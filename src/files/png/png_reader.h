// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "image/bitmap32.h"

namespace tarvelin {

// How a PNG is read. The streaming path (png_decode_paths.h) walks the chunks
// in order, checks every CRC and inflates the "IDAT" data with zlib as it
// arrives, row by row: it is the reference and decides every outcome, every
// error message included. Most files are valid, so a second, one-call path
// goes first: it checks the chunk structure, inflates all image data with
// libdeflate in a single call straight into the output bitmap's own memory
// and converts the rows in place. It gives up (and the streaming path runs)
// whenever it cannot be sure to agree, so it never changes a result, only the
// time: about half of libpng's on large images (bench/decode_bench.cpp,
// `make bench`), which is what the second inflate library is there for.

// Decodes a whole PNG file held in memory, drawn over opaque white: every pixel
// of the result has alpha 255. Raises Error with the user-visible message on
// failure, the size error of CheckImageSize for an image beyond max_pixels.
TBitmap32 DecodePng(std::span<const std::uint8_t> file, std::int64_t max_pixels = kMaxPixels);

// As DecodePng, for a file handed over: its own memory holds the joined image
// data, so a file of many "IDAT" chunks costs no second copy of them.
TBitmap32 DecodePng(std::vector<std::uint8_t>&& file, std::int64_t max_pixels = kMaxPixels);

// The start of a PNG file that CheckPngStart looks at: the signature and an
// "IHDR" chunk of the standard length.
inline constexpr std::size_t kPngStartBytes = 33;

// Lets a caller refuse a file before reading all of it. head: the file's first
// kPngStartBytes, or all of it when it is shorter. Raises the error DecodePng
// raises for the file when its signature or, held whole in head, its first chunk
// decides it; returns otherwise.
void CheckPngStart(std::span<const std::uint8_t> head);

}  // namespace tarvelin

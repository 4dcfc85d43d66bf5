// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "base/file_bytes.h"
#include "files/byte_source.h"
#include "image/bitmap32.h"

namespace tarvelin {

// How a PNG is read. The reference (png_decode_streaming.h) walks the chunks in
// order, checks every CRC and inflates the "IDAT" data with zlib as it arrives:
// it decides every outcome, every error message included. Most files are valid,
// so a fast path (fast/png_decode_fast.h) goes first: the same walk, inflating
// the image data with ISA-L into the picture's own memory, and for a large image
// building the rows on a second thread as it inflates. It can read the file in
// pieces, so a file is never held whole beside its picture. It gives the
// reference's picture or nothing, and on nothing the reference runs and reports.

// Decodes a whole PNG file held in memory, drawn over opaque white: every pixel
// of the result has alpha 255. Raises Error with the user-visible message on
// failure, the size error of CheckImageSize for an image beyond max_pixels.
TBitmap32 DecodePng(std::span<const std::uint8_t> file, std::int64_t max_pixels = kMaxPixels);

// As DecodePng for the bytes of file, reading them in pieces of piece_size bytes
// (piece_size > 0), so that little memory beyond the picture's is taken; reads the
// file whole, within max_file_bytes, only where the fast path gives up. Raises what
// DecodePng raises for the file's bytes, and what FileBytes::ReadAll raises.
TBitmap32 ReadPngFile(const FileBytes& file, std::uint64_t max_file_bytes,
                      std::int64_t max_pixels = kMaxPixels,
                      std::size_t piece_size = kFilePieceSize);

// The start of a PNG file that CheckPngStart looks at: the signature and an
// "IHDR" chunk of the standard length.
inline constexpr std::size_t kPngStartBytes = 33;

// Lets a caller refuse a file before reading all of it. head: the file's first
// kPngStartBytes, or all of it when it is shorter. Raises the error DecodePng
// raises for the file when its signature or, held whole in head, its first chunk
// decides it; returns otherwise.
void CheckPngStart(std::span<const std::uint8_t> head);

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "image/bitmap32.h"

namespace tarvelin {

enum PngColourType : std::uint8_t {
  kPngGrey = 0,
  kPngRgb = 2,
  kPngPalette = 3,
  kPngGreyAlpha = 4,
  kPngRgbAlpha = 6,
};

// The fields of "IHDR" that decoding uses, validated.
struct PngHeader {
  int width = 0;
  int height = 0;
  int bit_depth = 8;
  PngColourType colour_type = kPngGrey;
  bool interlaced = false;

  int Channels() const;
  int BitsPerPixel() const { return Channels() * bit_depth; }
  // The distance in bytes between a byte and the same byte of the pixel to its
  // left, as the filters use it: 1 for pixels smaller than a byte.
  int FilterStride() const { return BitsPerPixel() < 8 ? 1 : BitsPerPixel() / 8; }
  // The bytes of a row of width pixels, without its filter byte.
  std::size_t RowBytes(int width) const;
};

// Parses and validates the data of "IHDR". Raises Error with the PNG reader's
// message for a short chunk, a size above 65535, an invalid colour type or bit
// depth, an unknown compression, filter or interlace method, and an image
// larger than max_pixels.
PngHeader ParsePngHeader(std::span<const std::uint8_t> data, std::int64_t max_pixels = kMaxPixels);

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "files/png/png_header.h"

#include <string>

#include "files/png/png_chunk_reader.h"
#include "files/reader_messages.h"
#include "image/bitmap32.h"

namespace tarvelin {

namespace {

// Turns the data of a PNG header chunk into a validated PngHeader and derives the sample layout
// from it. ParsePngHeader makes its checks in a fixed order, so a chunk with several faults raises
// the error of the first, and it fills the struct only after all have passed. Channels and
// RowBytes then rely on a valid pair of colour type and depth and check nothing themselves.
constexpr std::size_t kIhdrSize = 13;
constexpr std::uint32_t kMaxSide = 65535;

bool IsValidDepth(int colour_type, int bit_depth) {
  switch (colour_type) {
    case kPngGrey:
      return bit_depth == 1 || bit_depth == 2 || bit_depth == 4 || bit_depth == 8 ||
             bit_depth == 16;
    case kPngPalette:
      return bit_depth == 1 || bit_depth == 2 || bit_depth == 4 || bit_depth == 8;
    // Depths below 8 exist only for pixels of a single sample, so pixels of several samples always
    // fill whole bytes.
    case kPngRgb:
    case kPngGreyAlpha:
    case kPngRgbAlpha:
      return bit_depth == 8 || bit_depth == 16;
    default:
      return false;
  }
}

bool IsValidColourType(int colour_type) {
  return colour_type == kPngGrey || colour_type == kPngRgb || colour_type == kPngPalette ||
         colour_type == kPngGreyAlpha || colour_type == kPngRgbAlpha;
}

}  // namespace

int PngHeader::Channels() const {
  switch (colour_type) {
    case kPngRgb:
      return 3;
    case kPngGreyAlpha:
      return 2;
    case kPngRgbAlpha:
      return 4;
    default:
      return 1;
  }
}

std::size_t PngHeader::RowBytes(int width) const {
  // Rounds up to whole bytes: 10 pixels of 1 bit take (10 + 7) / 8 = 2.
  return (static_cast<std::size_t>(width) * BitsPerPixel() + 7) / 8;
}

PngHeader ParsePngHeader(std::span<const std::uint8_t> data, std::int64_t max_pixels) {
  // Guards the fixed offsets up to data[12] below; bytes beyond the 13 are ignored.
  if (data.size() < kIhdrSize) throw PngError(PngFault::kIhdrCorrupt);
  const std::uint32_t width = ReadPngUint32(&data[0]);
  const std::uint32_t height = ReadPngUint32(&data[4]);
  const int bit_depth = data[8];
  const int colour_type = data[9];
  // The sides are compared while unsigned, so a value with its top bit set counts as too large,
  // and the later casts to int cannot overflow.
  if (width > kMaxSide || height > kMaxSide) throw PngError(PngFault::kTooLarge);
  if (width == 0 || height == 0) throw PngUnsupportedError("the width or height is 0");
  if (!IsValidColourType(colour_type)) {
    throw PngUnsupportedError("invalid colour type " + std::to_string(colour_type));
  }
  if (!IsValidDepth(colour_type, bit_depth)) {
    throw PngUnsupportedError("invalid bit depth " + std::to_string(bit_depth) +
                              " for colour type " + std::to_string(colour_type));
  }
  if (data[10] != 0) throw PngError(PngFault::kUnknownCompression);
  if (data[11] != 0) {
    throw PngUnsupportedError("unknown filter method " + std::to_string(data[11]));
  }
  if (data[12] > 1) throw PngError(PngFault::kUnknownInterlace);
  CheckImageSize(width, height, max_pixels);

  PngHeader header;
  header.width = static_cast<int>(width);
  header.height = static_cast<int>(height);
  header.bit_depth = bit_depth;
  header.colour_type = static_cast<PngColourType>(colour_type);
  header.interlaced = data[12] == 1;
  return header;
}

}  // namespace tarvelin

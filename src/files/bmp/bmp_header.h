// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "base/byte_order.h"

namespace tarvelin {

// How the pixel array of a BMP is stored, in the terms the decoder needs: the
// compression codes of the Windows and OS/2 headers mapped to one list.
enum class BmpEncoding { kRgb, kRle8, kRle4, kBitFields, kUnsupported };

// The fields of a BMP's file and info headers that decoding uses. Fields that a
// short header does not hold are 0, as the format defines.
struct BmpHeader {
  std::int64_t width = 0;
  std::int64_t height = 0;  // signed: positive when the rows are stored from the bottom up
  int planes = 0;
  int bit_count = 0;
  std::uint32_t compression = 0;  // the field as stored
  BmpEncoding encoding = BmpEncoding::kRgb;
  std::uint32_t colours_used = 0;
  std::uint64_t pixel_offset = 0;
  // Where the optional bit-field masks begin and how many follow (0 when none).
  std::uint64_t masks_offset = 0;
  int mask_count = 0;
  // Where the palette begins and the bytes of each entry (3 for the 12-byte OS/2 header).
  std::uint64_t palette_offset = 0;
  int palette_entry_size = 4;
};

// The header of a plain 32-bit BMP: a "BM" file of at least 54 bytes whose planes,
// bits per pixel and compression, at their offsets in a 40-byte info header, are
// 1, 32 and 0. These fields decide it whatever the header's size says, and only
// its width, height and pixel offset are read besides. Empty for any other file.
std::optional<BmpHeader> ParsePlainBmp32Header(std::span<const std::uint8_t> file);

// Parses the headers at the start of file. Raises "Bitmap image is not valid"
// when the signature is not "BM" or the header size names no known layout, and
// "Stream read error" when the file ends inside the headers. Checks no other field.
BmpHeader ParseBmpHeader(std::span<const std::uint8_t> file);

}  // namespace tarvelin

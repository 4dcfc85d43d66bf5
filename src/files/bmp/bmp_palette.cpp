// SPDX-License-Identifier: MIT
#include "files/bmp/bmp_palette.h"

#include <algorithm>

#include "base/error.h"
#include "base/file_bytes.h"

namespace tarvelin {

BmpPalette ReadBmpPalette(std::span<const std::uint8_t> file, const BmpHeader& header) {
  BmpPalette palette;
  palette.fill(kOpaqueBlack);
  const std::uint64_t entry_size = header.palette_entry_size;
  std::uint64_t count = std::uint64_t{1} << header.bit_count;
  if (header.colours_used != 0) count = std::min<std::uint64_t>(count, header.colours_used);
  // OS/2 files in particular store fewer entries than 2^bits and say so only
  // through where the pixels begin.
  if (header.pixel_offset >= header.palette_offset) {
    count = std::min(count, (header.pixel_offset - header.palette_offset) / entry_size);
  }
  if (header.palette_offset + count * entry_size > file.size()) throw Error(kStreamReadError);
  const std::uint8_t* entry = file.data() + header.palette_offset;
  for (std::uint64_t i = 0; i < count; ++i, entry += entry_size) {
    palette[i] = Color32(entry[2], entry[1], entry[0], 255);
  }
  return palette;
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "files/bmp/bmp_bitfields.h"

#include <bit>

#include "base/error.h"
#include "base/file_bytes.h"

namespace tarvelin {

// Prepares a shift, a drop and a lookup table for each colour mask, so that converting a pixel
// needs no widening arithmetic, and takes the masks from the file or falls back to 5-5-5.
BmpBitFields::Channel::Channel(std::uint32_t mask_bits) : mask(mask_bits) {
  // A zero mask keeps the zeroed table, so its channel reads 0 for every pixel.
  if (mask == 0) return;
  shift = std::countr_zero(mask);
  // Bits inside the mask that are clear still count: a value never exceeds 2^bits - 1.
  const int bits = std::bit_width(mask >> shift);
  drop = bits > 8 ? bits - 8 : 0;
  const int kept = bits - drop;
  for (std::uint32_t v = 0; v < (1u << kept); ++v) {
    std::uint32_t repeated = 0;
    int filled = 0;
    // With 5 bits kept and v = 16, two rounds give binary 1000010000; shifting out the 2 surplus
    // bits leaves 132.
    for (; filled < 8; filled += kept) repeated = (repeated << kept) | v;
    widened[v] = static_cast<std::uint8_t>(repeated >> (filled - 8));
  }
}

BmpBitFields::BmpBitFields(std::uint32_t red_mask, std::uint32_t green_mask,
                           std::uint32_t blue_mask)
    : red_(red_mask), green_(green_mask), blue_(blue_mask) {}

BmpBitFields ReadBmpBitFields(std::span<const std::uint8_t> file, const BmpHeader& header) {
  if (header.mask_count == 0) return BmpBitFields(0x7C00, 0x03E0, 0x001F);
  if (header.masks_offset + 4 * header.mask_count > file.size()) throw Error(kStreamReadError);
  return BmpBitFields(ReadUint32Le(file, header.masks_offset),
                      ReadUint32Le(file, header.masks_offset + 4),
                      ReadUint32Le(file, header.masks_offset + 8));
}

}  // namespace tarvelin

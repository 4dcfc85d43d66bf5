// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "colour/colour32.h"
#include "files/bmp/bmp_header.h"

namespace tarvelin {

// Turns a 16- or 32-bit pixel value into an opaque colour through its red,
// green and blue masks. A channel of fewer than 8 bits is widened by repeating
// its bits (31 of 5 bits gives 255); of more, its top 8 bits are kept.
class BmpBitFields {
 public:
  BmpBitFields(std::uint32_t red_mask, std::uint32_t green_mask, std::uint32_t blue_mask);

  TColor32 ColourOf(std::uint32_t value) const {
    return kOpaqueBlack | (red_.Of(value) << 16) | (green_.Of(value) << 8) | blue_.Of(value);
  }

  // Whether the masks are the value's low three bytes, blue lowest: then the
  // colour is the value with its top byte set.
  bool AreLowBytes() const {
    return red_.mask == 0x00FF0000 && green_.mask == 0x0000FF00 && blue_.mask == 0x000000FF;
  }

  // The green channel's width when the masks are the standard ones of 16 bits:
  // 5 for 5-5-5 (0x7C00, 0x03E0, 0x001F), 6 for 5-6-5 (0xF800, 0x07E0, 0x001F);
  // 0 for any others.
  int Rgb16GreenBits() const {
    if (blue_.mask != 0x001F) return 0;
    if (red_.mask == 0x7C00 && green_.mask == 0x03E0) return 5;
    if (red_.mask == 0xF800 && green_.mask == 0x07E0) return 6;
    return 0;
  }

 private:
  struct Channel {
    explicit Channel(std::uint32_t mask);
    TColor32 Of(std::uint32_t value) const { return widened[((value & mask) >> shift) >> drop]; }

    std::uint32_t mask;
    int shift = 0;  // of the mask's lowest bit
    int drop = 0;   // low bits beyond the top 8
    std::array<std::uint8_t, 256> widened{};
  };

  Channel red_;
  Channel green_;
  Channel blue_;
};

// The masks of a 16- or 32-bit image: from the file when the header asks for
// bit fields, else the default 5-5-5 of 16 bits. Raises "Stream read error"
// when the file ends inside the masks.
BmpBitFields ReadBmpBitFields(std::span<const std::uint8_t> file, const BmpHeader& header);

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "colour/colour32.h"
#include "files/bmp/bmp_header.h"

namespace tarvelin {

// The colours of the palette indices 0..255, each opaque; an index past the
// palette that the file stores is opaque black.
using BmpPalette = std::array<TColor32, 256>;

// Reads the palette of an image of at most 8 bits per pixel: 2^bits entries, or
// fewer when the colours-used field or the room before the pixel array says so.
// Raises "Stream read error" when the file ends inside it.
BmpPalette ReadBmpPalette(std::span<const std::uint8_t> file, const BmpHeader& header);

}  // namespace tarvelin

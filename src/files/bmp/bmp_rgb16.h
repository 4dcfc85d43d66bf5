// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "colour/colour32.h"
#include "image/pixel_stores.h"

namespace tarvelin {

// Converts count little-endian 16-bit pixels at source, whose masks are the
// standard 5-5-5 (green_bits 5, the top bit unused) or 5-6-5 (green_bits 6),
// into opaque colours at target, written with Stores. Channels are widened as
// BmpBitFields widens them.
template <typename Stores>
void ConvertRgb16Row(const std::uint8_t* source, int count, TColor32* target, int green_bits);

extern template void ConvertRgb16Row<OrdinaryStores>(const std::uint8_t*, int, TColor32*, int);
extern template void ConvertRgb16Row<StreamingStores>(const std::uint8_t*, int, TColor32*, int);

}  // namespace tarvelin

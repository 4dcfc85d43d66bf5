// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "colour/colour32.h"
#include "image/pixel_stores.h"

namespace tarvelin {

// How the rows are converted: with SSE2, which every x86-64 processor has, or
// with AVX2, sixteen pixels a step instead of eight: the conversion, not the
// memory, bounds a large 16-bit image.
enum class Rgb16Way { kSse2, kAvx2 };

// Every way this processor runs, kSse2 first.
std::vector<Rgb16Way> Rgb16WaysHere();

// Converts count little-endian 16-bit pixels at source, whose masks are the
// standard 5-5-5 (green_bits 5, the top bit unused) or 5-6-5 (green_bits 6),
// into opaque colours at target, written with Stores, the way given (one of
// Rgb16WaysHere()) or the fastest. Channels are widened as BmpBitFields widens
// them.
template <typename Stores>
void ConvertRgb16Row(const std::uint8_t* source, int count, TColor32* target, int green_bits,
                     Rgb16Way way);
template <typename Stores>
void ConvertRgb16Row(const std::uint8_t* source, int count, TColor32* target, int green_bits);

extern template void ConvertRgb16Row<OrdinaryStores>(const std::uint8_t*, int, TColor32*, int,
                                                     Rgb16Way);
extern template void ConvertRgb16Row<StreamingStores>(const std::uint8_t*, int, TColor32*, int,
                                                      Rgb16Way);
extern template void ConvertRgb16Row<OrdinaryStores>(const std::uint8_t*, int, TColor32*, int);
extern template void ConvertRgb16Row<StreamingStores>(const std::uint8_t*, int, TColor32*, int);

}  // namespace tarvelin

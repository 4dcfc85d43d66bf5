// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "colour/colour32.h"

namespace tarvelin {

// Converts the leading pixels of a row of count 8-bit RGBA pixels, without gamma,
// into opaque colours mixed with white by their alpha, 32 at a time with AVX2
// where the processor has it. Returns how many it converted: a multiple of 32,
// 0 without AVX2; the caller converts the rest.
int ConvertRgbaOverWhiteAvx2(const std::uint8_t* row, int count, TColor32* out);

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "colour/hue_table.h"
#include "image/bitmap32.h"

namespace tarvelin {

inline constexpr int kHueStripWidth = 95;
inline constexpr int kHueStripHeight = 17;

// The strip of hue n's 32 shades: band i covers columns 3i..3i+2 in shade i
// (band 31 only columns 93 and 94), every row alike.
TBitmap32 MakeHueStrip(const HueTable& table, std::int32_t n);

}  // namespace tarvelin

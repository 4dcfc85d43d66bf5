// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

#include "colour/hue_table.h"
#include "image/bitmap32.h"

namespace tarvelin {

// The 32 shades of hue n as opaque pixels, n taken mod 16384 (truncating, so a
// negative n has no entry); shades without an entry are opaque black.
std::array<TColor32, 32> HueShades(const HueTable& table, std::int32_t n);

// Repaints every grey pixel (red = green = blue, not 0) with shade red / 8 of
// hue n, opaque. Other pixels, pure black among them, keep their value.
void ApplyPartialHue(TBitmap32& bitmap, std::int32_t n, const HueTable& table);

}  // namespace tarvelin

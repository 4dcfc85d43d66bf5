// SPDX-License-Identifier: MIT
#pragma once

#include "colour/colour32.h"
#include "image/bitmap32.h"

namespace tarvelin {

inline constexpr int kMagnifierSize = 100;
inline constexpr TColor32 kMagnifierFrame = 0xFF808080;

// The zoom shown in the caption: the zoom bar's position (1..4) times 4.
int ZoomLevel(int position);
// How far the square reaches to each side: 100 / level, halves to even (25, 12, 8, 6).
int ZoomRadius(int position);

// The 100 x 100 magnifier picture: the square (x - d, y - d)..(x + d, y + d) of
// picture enlarged by pixel replication, outside_colour where the square leaves the
// picture, with a one-pixel grey frame over its border.
TBitmap32 Magnify(const TBitmap32& picture, int x, int y, int position, TColor32 outside_colour);

}  // namespace tarvelin

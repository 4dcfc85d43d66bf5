// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "image/bitmap32.h"

namespace tarvelin {

// The most a channel of the game's picture differs from the tool's picture of
// the same pixel through the 15-bit rounding alone: widening v to v x 255 / 31
// instead of v x 8, or keeping only the top five bits of a channel.
inline constexpr int kGameRoundingSlack = 7;

// Marks the pixels whose game picture (PrepareGameImage) differs from the tool's
// shown image (PrepareShownImage) of the same loaded image by more than the
// 15-bit rounding: drawn in one and transparent (alpha 0) in the other, or drawn
// in both with a channel more than kGameRoundingSlack apart, the shown pixel
// weighed by its alpha over black as the export draws it. A hue taken in only
// one of them shows that way. Sets marks to one byte per pixel, row by row, 1
// for a marked pixel and 0 otherwise, and returns the number marked. Raises
// std::invalid_argument when the two images differ in size.
std::size_t MarkGameDifferences(const TBitmap32& game, const TBitmap32& shown,
                                std::vector<std::uint8_t>& marks);

}  // namespace tarvelin

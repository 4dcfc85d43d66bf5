// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "gumps/decode/gump_words.h"
#include "image/bitmap32.h"

namespace tarvelin {

// The longest side a gump may have: gumpidx.mul holds each in 16 bits.
inline constexpr int kMaxGumpSide = 65535;

// Raises "The item of <W> x <H> pixels cannot be a gump: <why>" unless both
// sides are within 1..kMaxGumpSide and the pixels within kMaxPixels.
void CheckGumpSides(std::int64_t width, std::int64_t height);

// The words the game will show for picture: each pixel's top five bits of red,
// green and blue (ArtWord); a pixel of alpha 0, and one whose word would be 0,
// is transparent (word 0), as the game shows it. Raises as CheckGumpSides.
GumpWords GumpWordsOfPicture(const TBitmap32& picture);

// The row table and rows of gump: per row a pair (word, count) wherever the
// word changes, the table counting each row's first pair in 4-byte units from
// the table's start. gump's size must pass CheckGumpSides.
std::vector<std::uint8_t> EncodeGumpRows(const GumpWords& gump);

}  // namespace tarvelin

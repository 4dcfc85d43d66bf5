// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

#include "gumps/container/gump_error.h"
#include "gumps/decode/gump_words.h"
#include "image/bitmap32.h"
#include "image/game_hue.h"

namespace tarvelin {

// Raises GumpError naming source when width x height is not a size of one
// pixel or more within kMaxPixels.
void CheckGumpSize(std::int64_t width, std::int64_t height, const GumpSource& source);

// The most bytes that the row table and rows of a gump of that (checked) size
// can hold; more are malformed.
std::int64_t MaxRowsLength(std::int64_t width, std::int64_t height);

// The words of a width x height gump from its row table and rows (data starts
// at the row table). Raises as CheckGumpSize, and GumpError naming source when
// the row table, a run of 0 or a row's runs that do not add up to width show
// the data malformed.
GumpWords DecodeGumpRows(std::span<const std::uint8_t> data, std::int64_t width,
                         std::int64_t height, const GumpSource& source);

// GumpBitmap of DecodeGumpRows(data, width, height, source), each run's colour
// looked up once. Raises as DecodeGumpRows, and as TBitmap32::SetSize.
TBitmap32 DecodeGumpBitmap(std::span<const std::uint8_t> data, std::int64_t width,
                           std::int64_t height, const GameHue* hue, const GumpSource& source);

}  // namespace tarvelin

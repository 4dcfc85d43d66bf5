// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

#include "gumps/container/gump_error.h"
#include "gumps/decode/gump_words.h"
#include "image/bitmap32.h"
#include "image/game_hue.h"

namespace tarvelin {

// The words of a width x height gump from its row table and rows (data starts
// at the row table). Raises GumpError naming source when the size is negative
// or over kMaxPixels, or when the row table, a run of 0 or a row's runs that do
// not add up to width show the data malformed.
GumpWords DecodeGumpRows(std::span<const std::uint8_t> data, std::int64_t width,
                         std::int64_t height, const GumpSource& source);

// GumpBitmap of DecodeGumpRows(data, width, height, source), each run's colour
// looked up once. Raises as DecodeGumpRows, and as TBitmap32::SetSize.
TBitmap32 DecodeGumpBitmap(std::span<const std::uint8_t> data, std::int64_t width,
                           std::int64_t height, const GameHue* hue, const GumpSource& source);

}  // namespace tarvelin

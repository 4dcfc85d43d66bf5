// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

#include "gumps/gump_error.h"
#include "gumps/gump_words.h"
#include "gumps/walk_progress.h"
#include "image/bitmap32.h"
#include "image/game_hue.h"

namespace tarvelin {

// The words of a width x height gump from its row table and rows (data starts
// at the row table). Raises GumpError naming source when the size is negative
// or over kMaxPixels, or when the row table, a run of 0 or a row's runs that do
// not add up to width show the data malformed.
GumpWords DecodeGumpRows(std::span<const std::uint8_t> data, std::int64_t width,
                         std::int64_t height, const GumpSource& source);

// Rows still being written by the ranking walk: progress counts the bytes
// written of the walk's output, in which the rows start at byte offset.
struct RowsBeingWritten {
  const WalkProgress* progress = nullptr;
  std::size_t offset = 0;
};

// GumpBitmap of DecodeGumpRows(data, width, height, source), each run's colour
// looked up once; each byte read once being_written says it is there, when it
// is given. Raises as DecodeGumpRows, and as TBitmap32::SetSize; WalkStopped
// when the walk stops before the bytes it waits for.
TBitmap32 DecodeGumpBitmap(std::span<const std::uint8_t> data, std::int64_t width,
                           std::int64_t height, const GameHue* hue, const GumpSource& source,
                           RowsBeingWritten being_written = {});

}  // namespace tarvelin

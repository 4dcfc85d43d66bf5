// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "gumps/container/gump_error.h"
#include "gumps/container/gump_file.h"
#include "gumps/container/gump_location.h"
#include "gumps/decode/gump_words.h"
#include "image/bitmap32.h"
#include "image/game_hue.h"

namespace tarvelin {

// A gump's data with its compression undone: its size, as the index or the
// data gives it, and its row table and rows, not yet checked.
struct StoredGump {
  std::vector<std::uint8_t> data;
  std::size_t rows_start = 0;  // where the row table starts in data
  std::int64_t width = 0;
  std::int64_t height = 0;

  std::span<const std::uint8_t> Data() const { return std::span(data).subspan(rows_start); }

  // The words of the rows (DecodeGumpRows), which raises for source.
  GumpWords Words(const GumpSource& source) const;
  // The rows as the game draws them under hue when one is given
  // (DecodeGumpBitmap), which raises for source.
  TBitmap32 Bitmap(const GameHue* hue, const GumpSource& source) const;
};

// Reads source's gump from art at location and undoes its compression. Raises
// GumpError naming source when the bytes lie outside the file, the compression
// is unknown, the zlib stream is broken or does not inflate to its stated
// length (Inflate), the ranking transform is malformed (UndoRankingTransform),
// or the data is too short to hold its size; and "Stream read error" when
// reading fails.
StoredGump ReadStoredGump(const GumpFile& art, const GumpLocation& location,
                          const GumpSource& source);

}  // namespace tarvelin

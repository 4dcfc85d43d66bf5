// SPDX-License-Identifier: MIT
#include "gumps/gump_rows.h"

#include <algorithm>
#include <string>

#include "base/byte_order.h"
#include "image/bitmap32.h"

namespace tarvelin {

namespace {

void CheckGumpSize(std::int64_t width, std::int64_t height, const GumpSource& source) {
  const std::string size = std::to_string(width) + " x " + std::to_string(height);
  if (width < 0 || height < 0) throw GumpError(source, "claims a size of " + size + " pixels");
  // Dividing avoids a product that could overflow, and the tests for 0 keep the division valid; a
  // size with a 0 in it passes.
  if (width > 0 && height > 0 && width > kMaxPixels / height) {
    throw GumpError(source, "is " + size + " pixels, more than the " + std::to_string(kMaxPixels) +
                                " an image may have");
  }
}

Error RunsError(std::int64_t y, std::int64_t width, const GumpSource& source) {
  return GumpError(source, "has runs in row " + std::to_string(y) +
                               " that do not add up to its width of " + std::to_string(width));
}

}  // namespace

GumpWords DecodeGumpRows(std::span<const std::uint8_t> data, std::int64_t width,
                         std::int64_t height, const GumpSource& source) {
  CheckGumpSize(width, height, source);
  // Row table entries and pairs are both counted in 4-byte units.
  const std::int64_t units = static_cast<std::int64_t>(data.size() / 4);
  // Each row has one table entry of one unit, so this check keeps the table reads below within
  // data.
  if (height > units) {
    throw GumpError(source,
                    "has a row table of " + std::to_string(height) + " rows, longer than its data");
  }
  GumpWords gump;
  gump.width = static_cast<int>(width);
  gump.height = static_cast<int>(height);
  gump.words.resize(static_cast<std::size_t>(width * height));
  ColorWord15* out = gump.words.data();
  for (std::int64_t y = 0; y < height; ++y) {
    const std::int64_t start = static_cast<std::int32_t>(ReadUint32Le(data, 4 * y));
    // A row ends where the next one starts, the last at the end of the data. With 2 rows, 5 units
    // and entries 2 and 3, row 0 has the pair at unit 2 and row 1 those at 3 and 4.
    const std::int64_t end =
        y + 1 < height ? static_cast<std::int32_t>(ReadUint32Le(data, 4 * (y + 1))) : units;
    // A start below height would read table entries as pairs; a negative entry fails here too.
    if (start < height || start > end || end > units) {
      throw GumpError(source, "has its row table out of range at row " + std::to_string(y));
    }
    std::int64_t x = 0;
    for (std::int64_t pair = 4 * start; pair < 4 * end; pair += 4) {
      const ColorWord15 word = ReadUint16Le(data, pair);
      const std::uint16_t run = ReadUint16Le(data, pair + 2);
      if (run == 0) throw GumpError(source, "has a run of 0 pixels in row " + std::to_string(y));
      // Tested before the fill, so that no run writes past its row: at x 7 of width 10, a run of 3
      // fits and 4 raises.
      if (run > width - x) throw RunsError(y, width, source);
      out = std::fill_n(out, run, word);
      x += run;
    }
    // out runs on from row to row, so a short row would shift all the rows after it.
    if (x != width) throw RunsError(y, width, source);
  }
  return gump;
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "gumps/decode/gump_rows.h"

#include <algorithm>
#include <string>

#include "base/byte_order.h"
#include "gumps/decode/gump_bitmap.h"

namespace tarvelin {

void CheckGumpSize(std::int64_t width, std::int64_t height, const GumpSource& source) {
  // Put into words only for a message: every read passes here.
  const auto size = [&] { return std::to_string(width) + " x " + std::to_string(height); };
  // A gump of no pixels is no picture: other programs refuse to open one.
  if (width <= 0 || height <= 0) throw GumpError(source, "claims a size of " + size() + " pixels");
  if (width > kMaxPixels / height) {
    throw GumpError(source, "is " + size() + " pixels, more than the " +
                                std::to_string(kMaxPixels) + " an image may have");
  }
}

std::int64_t MaxRowsLength(std::int64_t width, std::int64_t height) {
  // A row's table entry, and a pair for each pixel at most, as runs are of one
  // pixel or more; a last unit of fewer than four bytes is not read.
  return 4 * height * (1 + width) + 3;
}

namespace {

Error RunsError(std::int64_t y, std::int64_t width, const GumpSource& source) {
  return GumpError(source, "has runs in row " + std::to_string(y) +
                               " that do not add up to its width of " + std::to_string(width));
}

// Checks the size and that the row table fits in data, before anything is
// allocated for the pixels.
void CheckRowTable(std::span<const std::uint8_t> data, std::int64_t width, std::int64_t height,
                   const GumpSource& source) {
  CheckGumpSize(width, height, source);
  // Row table entries and pairs are both counted in 4-byte units.
  if (height > static_cast<std::int64_t>(data.size() / 4)) {
    throw GumpError(source,
                    "has a row table of " + std::to_string(height) + " rows, longer than its data");
  }
}

// Fills out[0, run) with pixel, where out has room for `room` pixels:
// runs are mostly short, and a short one where there is room for eight is
// eight stores, those after the run left for the runs that follow.
template <typename Pixel>
Pixel* FillRun(Pixel* out, unsigned run, std::int64_t room, Pixel pixel) {
  constexpr unsigned kShort = 8;
  if (run > kShort || room < kShort) return std::fill_n(out, run, pixel);
  for (unsigned i = 0; i < kShort; ++i) out[i] = pixel;
  return out + run;
}

// Writes the width x height pixels of the rows in data (row table checked)
// to out, each run as pixel(word).
template <typename Pixel, typename ToPixel>
void WriteRows(std::span<const std::uint8_t> data, std::int64_t width, std::int64_t height,
               const GumpSource& source, Pixel* out, ToPixel pixel) {
  const std::int64_t units = static_cast<std::int64_t>(data.size() / 4);
  for (std::int64_t y = 0; y < height; ++y) {
    const std::int64_t start = static_cast<std::int32_t>(ReadUint32Le(data, 4 * y));
    const std::int64_t end =
        y + 1 < height ? static_cast<std::int32_t>(ReadUint32Le(data, 4 * (y + 1))) : units;
    if (start < height || start > end || end > units) {
      throw GumpError(source, "has its row table out of range at row " + std::to_string(y));
    }
    std::int64_t x = 0;
    for (const std::uint8_t* pair = data.data() + 4 * start; pair < data.data() + 4 * end;
         pair += 4) {
      const auto word = static_cast<ColorWord15>(pair[0] | pair[1] << 8);
      const unsigned run = pair[2] | pair[3] << 8;
      if (run == 0) throw GumpError(source, "has a run of 0 pixels in row " + std::to_string(y));
      if (run > width - x) throw RunsError(y, width, source);
      out = FillRun(out, run, width - x, pixel(word));
      x += run;
    }
    if (x != width) throw RunsError(y, width, source);
  }
}

}  // namespace

GumpWords DecodeGumpRows(std::span<const std::uint8_t> data, std::int64_t width,
                         std::int64_t height, const GumpSource& source) {
  CheckRowTable(data, width, height, source);
  GumpWords gump;
  gump.width = static_cast<int>(width);
  gump.height = static_cast<int>(height);
  gump.words.resize(static_cast<std::size_t>(width * height));
  WriteRows(data, width, height, source, gump.words.data(), [](ColorWord15 word) { return word; });
  return gump;
}

TBitmap32 DecodeGumpBitmap(std::span<const std::uint8_t> data, std::int64_t width,
                           std::int64_t height, const GameHue* hue, const GumpSource& source) {
  CheckRowTable(data, width, height, source);
  TBitmap32 bitmap(static_cast<int>(width), static_cast<int>(height));
  WriteRows(data, width, height, source, bitmap.Bits(), GumpPixels(hue));
  return bitmap;
}

}  // namespace tarvelin

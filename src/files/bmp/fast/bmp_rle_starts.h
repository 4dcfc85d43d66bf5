// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "colour/colour32.h"
#include "files/bmp/bmp_palette.h"
#include "files/bmp/fast/bmp_rle_expand_way.h"
#include "image/pixel_stores.h"

namespace tarvelin {

// A row of an RLE image kept as the places where its colours start: every
// pixel takes the colour of the last start at or before it. Putting a run is
// then two small stores whatever its length (most runs are a few pixels, and
// storing each pixel, or a fixed stretch past each, costs more), and the pixels
// are written once, in order, when the row is done.
class RleStartsRow {
 public:
  explicit RleStartsRow(int width);

  int Width() const { return static_cast<int>(colours_.size()); }

  // A start of colour c at x, inside the row.
  void Start(std::int64_t x, TColor32 c) {
    colours_[x] = c;
    marks_[x] = token_;
  }

  // The count pixels from x, inside the row, each a start of its own: for
  // pixels that are not one run. write(colours, count) gives their colours.
  template <typename Write>
  void StartEach(std::int64_t x, int count, Write write) {
    write(colours_.data() + x, count);
    std::fill_n(marks_.begin() + x, count, token_);
  }

  // Starts the RLE8 runs that the codes (pairs of count and palette index)
  // begin with, from x on, as long as the row holds each; moves x past them
  // and gives the bytes of those codes. The code after them, if any, is the
  // caller's.
  std::size_t PutRuns8(std::span<const std::uint8_t> codes, const BmpPalette& palette,
                       std::int64_t& x) {
    return PutRuns(codes, x,
                   [&](TColor32* colours, std::uint8_t* marks, std::uint8_t token, std::int64_t at,
                       int, std::uint8_t index) {
                     colours[at] = palette[index];
                     marks[at] = token;
                   });
  }

  // The same for RLE4 runs, whose pixels take the two indices of a byte in
  // turn, the high one first: one start for a run whose two are the same, a
  // start at each pixel otherwise.
  std::size_t PutRuns4(std::span<const std::uint8_t> codes, const BmpPalette& palette,
                       std::int64_t& x) {
    return PutRuns(codes, x,
                   [&](TColor32* colours, std::uint8_t* marks, std::uint8_t token, std::int64_t at,
                       int count, std::uint8_t indices) {
                     const TColor32 first = palette[indices >> 4];
                     const TColor32 second = palette[indices & 15];
                     colours[at] = first;
                     marks[at] = token;
                     if (first == second) return;
                     for (int i = 1; i < count; ++i) {
                       colours[at + i] = i % 2 == 0 ? first : second;
                       marks[at + i] = token;
                     }
                   });
  }

  // Writes the row's pixels to target with Stores, the way given (one of
  // RleExpandWaysHere()), and empties the row. Its first pixel must be a start.
  template <typename Stores>
  void Expand(TColor32* target, RleExpandWay way);

 private:
  // Puts runs while the row holds each: start(colours, marks, token, x, count,
  // value) for each.
  template <typename Start>
  std::size_t PutRuns(std::span<const std::uint8_t> codes, std::int64_t& x, Start start) {
    // All in locals: a mark is a byte, which may alias anything, so the
    // compiler would otherwise reload the row and x from memory after each.
    TColor32* const colours = colours_.data();
    std::uint8_t* const marks = marks_.data();
    const std::uint8_t token = token_;
    const std::int64_t width = Width();
    std::int64_t next = x;
    std::size_t at = 0;
    for (; at + 2 <= codes.size(); at += 2) {
      const int count = codes[at];
      if (count == 0 || next + count > width) break;
      start(colours, marks, token, next, count, codes[at + 1]);
      next += count;
    }
    x = next;
    return at;
  }

  std::vector<TColor32> colours_;
  // A start where the mark is the row's token: a new token empties the row
  // without clearing the marks, which only happens once the tokens wrap.
  std::vector<std::uint8_t> marks_;
  std::uint8_t token_ = 1;
};

extern template void RleStartsRow::Expand<OrdinaryStores>(TColor32*, RleExpandWay);
extern template void RleStartsRow::Expand<StreamingStores>(TColor32*, RleExpandWay);

}  // namespace tarvelin

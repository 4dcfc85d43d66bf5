// SPDX-License-Identifier: MIT
// A row of an RLE image is kept as its starts and then expanded in one of
// several ways, chosen by the processor: each is held here to the plain meaning
// of the starts, into targets off alignment with guards around them, which
// whole images do not show.
#include "files/bmp/fast/bmp_rle_starts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "files/bmp_rle_stream.h"

namespace tarvelin {
namespace {

constexpr TColor32 kUntouched = 0x5A5A5A5A;
constexpr int kGuard = 64;

BmpPalette NumberedPalette() {
  BmpPalette palette;
  for (int i = 0; i < 256; ++i) palette[i] = 0xFF000000u | (0x010203u * static_cast<unsigned>(i));
  return palette;
}

// Runs of 1..maximum pixels, then an end of line, then runs again.
std::vector<std::uint8_t> RandomCodes(int maximum, std::mt19937& random) {
  std::vector<std::uint8_t> codes;
  for (int i = 0; i < 300; ++i) {
    codes.push_back(static_cast<std::uint8_t>(1 + random() % maximum));
    codes.push_back(static_cast<std::uint8_t>(random()));
    if (i == 250) codes.insert(codes.end(), {0, 0});
  }
  return codes;
}

// A row's pixels as its starts mean them, from the first start on.
class PlainRow {
 public:
  explicit PlainRow(int width) : pixels_(width, kUntouched) {}
  void Fill(std::int64_t x, std::int64_t count, TColor32 c) {
    std::fill_n(pixels_.begin() + x, count, c);
  }
  const std::vector<TColor32>& Pixels() const { return pixels_; }

 private:
  std::vector<TColor32> pixels_;
};

// Puts the codes (RLE8 runs, or RLE4 runs given rle4) from start on, as RlePen
// does: what is before start black, what the runs leave of the row literal
// pixels, then black again up to the end.
void PutRow(const std::vector<std::uint8_t>& codes, int start, const BmpPalette& palette,
            RleStartsRow& row, PlainRow& plain, bool rle4 = false) {
  const int width = row.Width();
  if (start > 0) {
    row.Start(0, kOpaqueBlack);
    plain.Fill(0, start, kOpaqueBlack);
  }
  std::int64_t x = start;
  const std::size_t put = rle4 ? row.PutRuns4(codes, palette, x) : row.PutRuns8(codes, palette, x);
  std::int64_t expected_x = start;
  std::size_t at = 0;
  for (; at + 2 <= codes.size(); at += 2) {
    const int count = codes[at];
    const std::uint8_t value = codes[at + 1];
    if (count == 0 || expected_x + count > width) break;
    for (int i = 0; i < count; ++i) {
      const int index = !rle4 ? value : i % 2 == 0 ? value >> 4 : value & 15;
      plain.Fill(expected_x + i, 1, palette[index]);
    }
    expected_x += count;
  }
  ASSERT_EQ(put, at);
  ASSERT_EQ(x, expected_x);
  // A few literal pixels, each its own start, then black to the end.
  const int literal = static_cast<int>(std::min<std::int64_t>(5, width - x));
  row.StartEach(x, literal, [&](TColor32* colours, int count) {
    for (int i = 0; i < count; ++i) colours[i] = 0xFF000000u + static_cast<TColor32>(x + i);
  });
  for (int i = 0; i < literal; ++i)
    plain.Fill(x + i, 1, 0xFF000000u + static_cast<TColor32>(x + i));
  x += literal;
  if (x < width) {
    row.Start(x, kOpaqueBlack);
    plain.Fill(x, width - x, kOpaqueBlack);
  }
}

template <typename Stores>
void ExpandAndCheck(RleStartsRow& row, const PlainRow& plain, int offset, RleExpandWay way) {
  alignas(64) static TColor32 image[4096 + 16 + kGuard];
  std::fill(std::begin(image), std::end(image), kUntouched);
  TColor32* const target = image + offset;
  row.Expand<Stores>(target, way);
  FinishStreamingStores();
  const int width = row.Width();
  for (int i = 0; i < width; ++i) ASSERT_EQ(target[i], plain.Pixels()[i]) << "pixel " << i;
  for (int i = 0; i < offset; ++i) ASSERT_EQ(image[i], kUntouched) << "before, " << i;
  for (int i = width; i < width + kGuard; ++i) ASSERT_EQ(target[i], kUntouched) << "after, " << i;
}

TEST(RleStartsRow, EveryWayOfExpandingGivesWhatTheCodesSay) {
  const struct {
    const char* name;
    int width;
    int start;    // where the first run starts
    int max_run;  // longest run
    int offset;   // pixels by which the target is moved off 64-byte alignment
    bool streaming;
    bool rle4 = false;
  } kCases[] = {
      {"short runs, streamed", 4000, 0, 3, 0, true},
      {"long runs, streamed off alignment", 4000, 5, 255, 3, true},
      {"a width of 16n + 15, ordinary stores off alignment", 255, 0, 3, 1, false},
      {"runs up to the row's end", 700, 17, 40, 13, true},
      {"a row narrower than a group of pixels", 7, 0, 2, 2, true},
      {"one pixel", 1, 0, 1, 0, false},
      {"RLE4 runs", 3000, 3, 20, 6, true, true},
  };
  const BmpPalette palette = NumberedPalette();
  for (const RleExpandWay way : RleExpandWaysHere()) {
    for (const auto& c : kCases) {
      SCOPED_TRACE(testing::NameOf(way) + ": " + c.name);
      std::mt19937 random(c.width);
      RleStartsRow row(c.width);
      PlainRow plain(c.width);
      PutRow(RandomCodes(c.max_run, random), c.start, palette, row, plain, c.rle4);
      if (c.streaming) {
        ExpandAndCheck<StreamingStores>(row, plain, c.offset, way);
      } else {
        ExpandAndCheck<OrdinaryStores>(row, plain, c.offset, way);
      }
    }
  }
}

// A row is emptied by a new mark for its starts; once the marks wrap round,
// the starts of the rows before must not come back.
TEST(RleStartsRow, RowAfterRowHoldsOnlyItsOwnStarts) {
  constexpr int kWidth = 300;
  const BmpPalette palette = NumberedPalette();
  for (const RleExpandWay way : RleExpandWaysHere()) {
    SCOPED_TRACE(testing::NameOf(way));
    RleStartsRow row(kWidth);
    std::mt19937 random(7);
    for (int i = 0; i < 600; ++i) {
      SCOPED_TRACE("row " + std::to_string(i));
      PlainRow plain(kWidth);
      // A row of single pixels, then rows of long runs until the marks have
      // wrapped: a start left over from the row of pixels would show.
      PutRow(RandomCodes(i == 0 ? 1 : 200, random), 0, palette, row, plain);
      ExpandAndCheck<OrdinaryStores>(row, plain, 0, way);
    }
  }
}

}  // namespace
}  // namespace tarvelin

// SPDX-License-Identifier: MIT
// The runs of an RLE8 row are stored in one of several ways, chosen by the
// processor; the large-image tests reach only the fastest one this processor
// has, so each is held here to the plain meaning of the codes.
#include "files/bmp/bmp_rle8_runs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace tarvelin {
namespace {

constexpr TColor32 kUntouched = 0x5A5A5A5A;
constexpr int kGuard = 64;

std::string Name(Rle8Stores stores) { return stores == Rle8Stores::kSse2 ? "SSE2" : "AVX2"; }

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

TEST(Rle8Runs, EveryWayOfStoringPutsWhatTheCodesSay) {
  const struct {
    const char* name;
    int width;
    int start;          // where the first run starts
    int max_run;        // longest run
    int stream_offset;  // pixels by which the streamed row's place is moved off 32-byte alignment
    bool streams;
  } kCases[] = {
      {"short runs, streamed", 4000, 0, 3, 0, true},
      {"the row before streamed to its end, at a width of 16n + 15", 255, 0, 3, 0, true},
      {"long runs, streamed off alignment", 4000, 5, 255, 3, true},
      {"runs up to the row's end", 700, 17, 40, 1, true},
      {"nothing streamed", 3000, 0, 20, 0, false},
      {"a row narrower than a short run's stores", 20, 0, 10, 0, true},
  };
  const BmpPalette palette = NumberedPalette();
  for (const Rle8Stores stores : Rle8StoresHere()) {
    for (const auto& c : kCases) {
      SCOPED_TRACE(Name(stores) + ": " + c.name);
      std::mt19937 random(c.width);
      const std::vector<std::uint8_t> codes = RandomCodes(c.max_run, random);

      std::vector<TColor32> line(c.width + kGuard, kUntouched);
      std::vector<TColor32> before(c.width);
      for (TColor32& pixel : before) pixel = static_cast<TColor32>(random());
      alignas(32) static TColor32 image[4096 + 8 + kGuard];
      std::fill(std::begin(image), std::end(image), kUntouched);
      TColor32* const target = image + c.stream_offset;

      Rle8Row row{.line = line.data(),
                  .x = c.start,
                  .width = c.width,
                  .stream_from = before.data(),
                  .stream_target = c.streams ? target : nullptr,
                  .streamed = 0};
      const std::size_t put = PutRle8Runs(codes, palette, row, stores);

      // What the codes mean, run by run, up to the first that leaves no room.
      std::vector<TColor32> expected(c.width, kUntouched);
      std::int64_t x = c.start;
      std::int64_t streamed = 0;
      std::size_t at = 0;
      for (; at + 2 <= codes.size(); at += 2) {
        const int count = codes[at];
        if (count == 0 || x + count > c.width) break;
        std::fill_n(expected.begin() + x, count, palette[codes[at + 1]]);
        x += count;
        if (c.streams && streamed + 16 <= c.width) streamed += 16;
      }
      ASSERT_EQ(put, at);
      ASSERT_EQ(row.x, x);
      ASSERT_EQ(row.streamed, streamed);
      for (std::int64_t i = c.start; i < x; ++i) ASSERT_EQ(line[i], expected[i]) << "pixel " << i;
      for (int i = 0; i < c.start; ++i) ASSERT_EQ(line[i], kUntouched) << "pixel " << i;
      for (int i = c.width; i < c.width + kGuard; ++i) ASSERT_EQ(line[i], kUntouched) << i;
      for (std::int64_t i = 0; i < streamed; ++i) ASSERT_EQ(target[i], before[i]) << "pixel " << i;
      for (std::int64_t i = streamed; i < c.width + kGuard / 2; ++i) {
        ASSERT_EQ(target[i], kUntouched) << "streamed pixel " << i;
      }
    }
  }
}

}  // namespace
}  // namespace tarvelin

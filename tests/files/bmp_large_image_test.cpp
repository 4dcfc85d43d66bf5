// SPDX-License-Identifier: MIT
// Images too large for the caches are written by other means than small ones:
// they must come out the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/error.h"
#include "files/bmp/bmp_reader.h"
#include "files/bmp_fixture.h"
#include "support/pixels.h"

namespace tarvelin {
namespace {

using testing::BmpBytes;
using testing::BmpLayout;
using testing::LeBytes;
using testing::PixelsOf;

// An odd width puts most rows at addresses that wide stores cannot take as
// they are; with this height an image is past the caches.
constexpr int kWidth = 1021;
constexpr int kLargeHeight = 2100;

std::vector<std::uint8_t> RandomBytes(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::uint8_t> bytes(count);
  for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(random());
  return bytes;
}

// Opaque colours that differ at every index.
std::vector<TColor32> Colours(int entries) {
  std::vector<TColor32> colours;
  for (int i = 0; i < entries; ++i) colours.push_back(Color32(i * 7, i ^ 0x55, 255 - i, 255));
  return colours;
}

std::vector<std::uint8_t> PaletteOf(int entries) {
  std::vector<std::uint8_t> bytes;
  for (TColor32 c : Colours(entries))
    bytes.insert(bytes.end(), {BlueOf(c), GreenOf(c), RedOf(c), 0});
  return bytes;
}

// The layouts of uncompressed rows; pixels and height are filled in.
struct RowsCase {
  const char* name;
  BmpLayout layout;
  bool plain32 = false;  // whose rows must all be there
};

std::vector<RowsCase> RowsCases() {
  return {
      {"24 bits", {.bit_count = 24}},
      {"32 bits, masks of the low bytes",
       {.bit_count = 32, .compression = 3, .between = LeBytes({0xFF0000, 0xFF00, 0xFF})}},
      {"32 bits, other masks",
       {.bit_count = 32, .compression = 3, .between = LeBytes({0xFF, 0xFF00, 0xFF0000})}},
      {"32 bits plain", {.bit_count = 32}, true},
      {"16 bits 5-6-5",
       {.bit_count = 16, .compression = 3, .between = LeBytes({0xF800, 0x07E0, 0x001F})}},
      {"16 bits 5-5-5", {.bit_count = 16}},
      {"16 bits, other masks",
       {.bit_count = 16, .compression = 3, .between = LeBytes({0x000F, 0x00F0, 0x0F00})}},
      {"8 bits", {.bit_count = 8, .between = PaletteOf(256)}},
      {"4 bits", {.bit_count = 4, .between = PaletteOf(16)}},
      {"1 bit", {.bit_count = 1, .between = PaletteOf(2)}},
  };
}

std::size_t StrideOf(int bit_count) { return (std::size_t{kWidth} * bit_count + 31) / 32 * 4; }

// Three different stored rows, repeated bottom-up over a large image, decode to
// the rows of a small image of those three; a file cut inside a row leaves the
// rest black in both.
TEST(DecodeBmp, ImagesPastTheCachesDecodeAsSmallOnesDo) {
  for (const RowsCase& c : RowsCases()) {
    SCOPED_TRACE(c.name);
    const std::size_t stride = StrideOf(c.layout.bit_count);
    const std::vector<std::uint8_t> rows = RandomBytes(3 * stride, 7);
    BmpLayout small = c.layout;
    small.height = 3;
    small.width = kWidth;
    small.pixels = rows;
    const std::vector<TColor32> small_pixels = PixelsOf(DecodeBmp(BmpBytes(small)));
    BmpLayout large = small;
    large.height = kLargeHeight;
    large.pixels.clear();
    for (int row = 0; row < kLargeHeight; ++row) {
      large.pixels.insert(large.pixels.end(), rows.begin() + row % 3 * stride,
                          rows.begin() + (row % 3 + 1) * stride);
    }
    // Cut in the middle of the second of the small image's rows, and of a late
    // row of the large one that holds the same bytes.
    const int cut_row = 1900;
    static_assert(cut_row % 3 == 1);
    std::vector<std::uint8_t> small_cut = BmpBytes(small);
    small_cut.resize(small_cut.size() - stride - stride / 2);
    std::vector<std::uint8_t> large_cut = BmpBytes(large);
    large_cut.resize(large_cut.size() - (kLargeHeight - cut_row) * stride + stride / 2);
    const std::vector<TColor32> small_cut_pixels =
        c.plain32 ? std::vector<TColor32>() : PixelsOf(DecodeBmp(small_cut));
    if (c.plain32) {
      EXPECT_THROW(DecodeBmp(large_cut), Error);
    }
    for (const bool cut : {false, true}) {
      SCOPED_TRACE(cut ? "cut" : "whole");
      if (cut && c.plain32) continue;
      const TBitmap32 image = DecodeBmp(cut ? large_cut : BmpBytes(large));
      ASSERT_EQ(image.Height(), kLargeHeight);
      for (int row = 0; row < kLargeHeight; ++row) {
        // The stored row's number, counted from the bottom as the file stores them.
        const int stored = kLargeHeight - 1 - row;
        const TColor32* got = image.ScanLine(row);
        std::vector<TColor32> expected;
        if (!cut || stored < cut_row) {
          expected.assign(small_pixels.begin() + (2 - stored % 3) * kWidth,
                          small_pixels.begin() + (3 - stored % 3) * kWidth);
        } else if (stored == cut_row) {
          expected.assign(small_cut_pixels.begin() + kWidth, small_cut_pixels.begin() + 2 * kWidth);
        } else {
          expected.assign(kWidth, kOpaqueBlack);
        }
        ASSERT_EQ(std::vector<TColor32>(got, got + kWidth), expected) << "row " << row;
      }
    }
  }
}

}  // namespace
}  // namespace tarvelin

// SPDX-License-Identifier: MIT
// Seed inputs for the BMP fuzz target: images of a million pixels in a few
// kilobytes (run-length codes, and plain rows cut short), so that mutations
// reach what only large images take (streamed stores, plain rows on two
// threads), which the image suites' small files do not.
#include "fuzz_seeds.h"

#include <cstdint>
#include <filesystem>
#include <vector>

#include "files/bmp_fixture.h"
#include "support/temp_dir.h"

namespace tarvelin::testing {
namespace {

constexpr int kSide = 1024;

// Rows of long runs ending in an end of line; now and then an absolute run, a
// delta down and, for the last, an end of bitmap.
std::vector<std::uint8_t> RleRows(bool rle4) {
  std::vector<std::uint8_t> codes;
  for (int row = 0; row < kSide; ++row) {
    for (int run = 0; run < 4; ++run) {
      codes.insert(codes.end(), {255, static_cast<std::uint8_t>(row * 7 + run)});
    }
    if (row % 97 == 0) {
      codes.insert(codes.end(), {0, 8});
      for (int i = 0; i < (rle4 ? 4 : 8); ++i) codes.push_back(static_cast<std::uint8_t>(i * 31));
    }
    if (row % 211 == 5) {
      codes.insert(codes.end(), {0, 2, 3, 2});
      row += 2;
    }
    codes.insert(codes.end(), {0, 0});
  }
  codes.insert(codes.end(), {0, 1});
  return codes;
}

std::vector<std::uint8_t> Palette(int colours) {
  std::vector<std::uint8_t> palette;
  for (int i = 0; i < colours; ++i) {
    palette.insert(palette.end(), {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                                   static_cast<std::uint8_t>(i * 3), 0});
  }
  return palette;
}

}  // namespace

void WriteBmpSeeds(const std::filesystem::path& folder) {
  const std::filesystem::path bmp = folder / "bmp_fuzz";
  std::filesystem::create_directories(bmp);
  WriteFile((bmp / "rle8_large").string(), BmpBytes({.width = kSide,
                                                     .height = kSide,
                                                     .bit_count = 8,
                                                     .compression = 1,
                                                     .between = Palette(256),
                                                     .pixels = RleRows(false)}));
  WriteFile((bmp / "rle4_large").string(), BmpBytes({.width = kSide,
                                                     .height = kSide,
                                                     .bit_count = 4,
                                                     .compression = 2,
                                                     .between = Palette(16),
                                                     .pixels = RleRows(true)}));
  std::vector<std::uint8_t> rows(3 * kSide * 3);
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<std::uint8_t>(i * 13);
  WriteFile((bmp / "rgb24_large_cut").string(),
            BmpBytes({.width = kSide, .height = kSide, .pixels = rows}));
}

}  // namespace tarvelin::testing

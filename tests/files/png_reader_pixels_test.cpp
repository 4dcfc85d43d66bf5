// SPDX-License-Identifier: MIT
// The colour rules of the PNG reader on small built images: transparency over
// white, the gAMA mapping and where it does not apply.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "files/png_test_file.h"
#include "support/pixels.h"

namespace tarvelin {
namespace {

using testing::Be16;
using testing::Bytes;
using testing::DecodeChecked;
using testing::PixelsOf;
using testing::PngFile;
using testing::Rgb;

// Decodes small images built from known samples and compares every pixel with a value written out
// or worked out here. Row() and GammaChunk() make the raw bytes, PngFile puts them into chunks,
// and DecodeChecked decodes them by three paths that must agree. OverWhite() is the tests' own
// statement of the mixing rule, used where the inputs are too many to list. The later tests add
// the tRNS and gAMA chunks, first alone and then together, where the order of gamma mapping and
// key comparison decides the result.
constexpr TColor32 kWhite = Rgb(255, 255, 255);

// One unfiltered row of the given samples.
Bytes Row(const Bytes& samples) {
  // The extra leading byte stays 0, the filter type for no filter, so the samples reach the
  // decoder as given. It makes one row only, hence the height of 1 wherever it is used.
  Bytes row(1 + samples.size(), 0);
  std::copy(samples.begin(), samples.end(), row.begin() + 1);
  return row;
}

// The grey image repeats the red samples and alphas of the colour one, so both formats must mix
// alike. For 200 at alpha 64: (255 * 191 + 200 * 64 + 127) / 255 = 61632 / 255, cut to 241.
TEST(PngReaderPixelsTest, AlphaIsMixedWithWhite) {
  const Bytes rgba = {10, 20, 30, 0, 10, 20, 30, 255, 0, 0, 0, 128, 200, 100, 50, 64, 0, 0, 0, 255};
  const Bytes grey_alpha = {10, 0, 10, 255, 0, 128, 200, 64, 0, 255};
  const std::vector<TColor32> expected = {kWhite, Rgb(10, 20, 30), Rgb(127, 127, 127),
                                          Rgb(241, 216, 204), Rgb(0, 0, 0)};
  EXPECT_EQ(PixelsOf(DecodeChecked(PngFile().Ihdr(5, 1, 8, 6).Idat(Row(rgba)).Iend().bytes())),
            expected);
  EXPECT_EQ(
      PixelsOf(DecodeChecked(PngFile().Ihdr(5, 1, 8, 4).Idat(Row(grey_alpha)).Iend().bytes())),
      (std::vector<TColor32>{kWhite, Rgb(10, 10, 10), Rgb(127, 127, 127), Rgb(241, 241, 241),
                             Rgb(0, 0, 0)}));
}

// Adding 127 before the division rounds to the nearest value: 50 at alpha 64 is 51905 / 255 =
// 203.55 and gives 204, where plain division would give 203. Alpha 0 gives 255 for any c from 0 to
// 255, and alpha 255 gives c back.
int OverWhite(int c, int alpha) { return (255 * (255 - alpha) + c * alpha + 127) / 255; }

TEST(PngReaderPixelsTest, EveryValueAndAlphaMixWithWhiteByTheFormula) {
  // Row a holds alpha a beside every value; the odd width leaves a pixel after
  // the last group of four.
  constexpr int kWidth = 257;
  Bytes rows;
  std::vector<TColor32> expected;
  for (int alpha = 0; alpha < 256; ++alpha) {
    rows.push_back(0);
    for (int x = 0; x < kWidth; ++x) {
      // The channels run through the 256 values a third of the range apart, so each value of each
      // channel meets every alpha and swapped channels would show. At x = 100 they are 100, 185
      // and 14.
      const int r = x % 256, g = (x + 85) % 256, b = (x + 170) % 256;
      rows.insert(rows.end(), {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                               static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(alpha)});
      expected.push_back(Rgb(OverWhite(r, alpha), OverWhite(g, alpha), OverWhite(b, alpha)));
    }
  }
  EXPECT_EQ(PixelsOf(DecodeChecked(PngFile().Ihdr(kWidth, 256, 8, 6).Idat(rows).Iend().bytes())),
            expected);
}

// Runs of opaque or clear pixels with one pixel of another alpha at each place,
// so that no group of them is taken for all opaque or all clear by mistake.
TEST(PngReaderPixelsTest, OneDifferentAlphaInARunOfOpaqueOrClearPixelsStillMixes) {
  constexpr int kWidth = 40;
  Bytes rows;
  std::vector<TColor32> expected;
  // The odd alphas are the nearest neighbours of opaque and clear, the hardest to tell from them.
  // They move a dark channel by just one: 0 at alpha 254 becomes 1, not 0, and 0 at alpha 1
  // becomes 254, not 255.
  for (const auto& [run_alpha, other_alpha] : {std::pair{255, 254}, std::pair{0, 1}}) {
    // The row for -1 has no odd pixel, so the plain run is checked too.
    for (int odd = -1; odd < kWidth; ++odd) {
      rows.push_back(0);
      for (int x = 0; x < kWidth; ++x) {
        const int alpha = x == odd ? other_alpha : run_alpha;
        const int r = (7 * x) % 256, g = (x * x) % 256, b = 255 - x;
        rows.insert(rows.end(), {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                 static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(alpha)});
        expected.push_back(Rgb(OverWhite(r, alpha), OverWhite(g, alpha), OverWhite(b, alpha)));
      }
    }
  }
  // Two alpha pairs with 41 rows each make 82. Taking the height from the pixel count keeps it
  // right when the pairs or the width change.
  const int height = static_cast<int>(expected.size()) / kWidth;
  EXPECT_EQ(PixelsOf(DecodeChecked(PngFile().Ihdr(kWidth, height, 8, 6).Idat(rows).Iend().bytes())),
            expected);
}

// Random samples make a pixel or channel out of place very likely to show. The seed is fixed and
// the generator's raw output is used, so the samples are the same on every run and platform.
TEST(PngReaderPixelsTest, RgbAndRgbaRowsOfEveryLengthKeepTheirOrder) {
  std::mt19937 random(5);
  for (const int colour_type : {2, 6}) {
    const int channels = colour_type == 6 ? 4 : 3;
    for (const int width : {1, 2, 3, 4, 5, 6, 7, 8, 9, 17}) {
      SCOPED_TRACE(::testing::Message() << "colour type " << colour_type << ", width " << width);
      Bytes samples;
      std::vector<TColor32> expected;
      for (int x = 0; x < width; ++x) {
        int s[4];
        for (int k = 0; k < channels; ++k) {
          s[k] = static_cast<int>(random() % 256);
          samples.push_back(static_cast<std::uint8_t>(s[k]));
        }
        // s[3] is set only when there are four channels. For RGB, alpha 255 makes OverWhite return
        // the sample unchanged.
        const int alpha = channels == 4 ? s[3] : 255;
        expected.push_back(
            Rgb(OverWhite(s[0], alpha), OverWhite(s[1], alpha), OverWhite(s[2], alpha)));
      }
      EXPECT_EQ(PixelsOf(DecodeChecked(
                    PngFile().Ihdr(width, 1, 8, colour_type).Idat(Row(samples)).Iend().bytes())),
                expected);
    }
  }
}

TEST(PngReaderPixelsTest, PaletteTransparencyMixesEachIndexWithWhite) {
  // Entries 2 and 3 repeat the colours of 0 and 1 but get another alpha, so the alpha has to
  // follow the index and not the colour. Entry 3 at alpha 128 turns 200, 100, 50 into 227, 177,
  // 152.
  const Bytes palette = {0, 0, 0, 200, 100, 50, 0, 0, 0, 200, 100, 50};
  // Index 0 fully transparent, 2 and 3 half, index 1 and beyond the chunk opaque.
  const Bytes file = PngFile()
                         .Ihdr(5, 1, 8, 3)
                         .Chunk("PLTE", palette)
                         .Chunk("tRNS", {0, 255, 128, 128})
                         .Idat(Row({0, 1, 2, 3, 0}))
                         .Iend()
                         .bytes();
  EXPECT_EQ(PixelsOf(DecodeChecked(file)),
            (std::vector<TColor32>{kWhite, Rgb(200, 100, 50), Rgb(127, 127, 127),
                                   Rgb(227, 177, 152), kWhite}));
}

TEST(PngReaderPixelsTest, PaletteWithoutTransparencyKeepsItsColours) {
  // At two bits per index a byte holds four pixels, the first in the highest bits: 0b00010001
  // reads as 0, 1, 0, 1.
  const Bytes file = PngFile()
                         .Ihdr(4, 1, 2, 3)
                         .Chunk("PLTE", {1, 2, 3, 250, 251, 252})
                         .Idat(Row({0b00010001}))
                         .Iend()
                         .bytes();
  // Index 0 first, then 1; indices beyond the palette read as black.
  EXPECT_EQ(
      PixelsOf(DecodeChecked(file)),
      (std::vector<TColor32>{Rgb(1, 2, 3), Rgb(250, 251, 252), Rgb(1, 2, 3), Rgb(250, 251, 252)}));
}

// A matching pixel turns white and the others keep their colour. At 16 bits the comparison must
// come before samples are cut to their high byte: 0x1234 matches, while 0x1200 and 0x12FF do not,
// though all three share the byte 0x12.
TEST(PngReaderPixelsTest, ColourKeyTurnsMatchingPixelsWhite) {
  // The key 0x107 has the low byte 7, so cutting it to eight bits would wrongly match the sample
  // 7. At two bits the samples 0 to 3 become 0, 85, 170 and 255, and the key 1 takes the second.
  // An RGB key needs six bytes, so one of four is ignored.
  const struct {
    const char* name;
    PngFile file;
    std::vector<TColor32> expected;
  } cases[] = {
      {"grey 8",
       PngFile().Ihdr(3, 1, 8, 0).Chunk("tRNS", Be16({7})).Idat(Row({7, 8, 0})),
       {kWhite, Rgb(8, 8, 8), Rgb(0, 0, 0)}},
      {"grey 2, key scaled with the samples",
       PngFile().Ihdr(4, 1, 2, 0).Chunk("tRNS", Be16({1})).Idat(Row({0b00011011})),
       {Rgb(0, 0, 0), kWhite, Rgb(170, 170, 170), Rgb(255, 255, 255)}},
      {"grey 8, key beyond the samples matches nothing",
       PngFile().Ihdr(2, 1, 8, 0).Chunk("tRNS", Be16({0x107})).Idat(Row({7, 1})),
       {Rgb(7, 7, 7), Rgb(1, 1, 1)}},
      {"rgb 8, all three samples must match",
       PngFile()
           .Ihdr(3, 1, 8, 2)
           .Chunk("tRNS", Be16({1, 2, 3}))
           .Idat(Row({1, 2, 3, 1, 2, 4, 3, 2, 1})),
       {kWhite, Rgb(1, 2, 4), Rgb(3, 2, 1)}},
      {"grey 16 compares full samples",
       PngFile()
           .Ihdr(3, 1, 16, 0)
           .Chunk("tRNS", Be16({0x1234}))
           .Idat(Row(Be16({0x1234, 0x1200, 0x12FF}))),
       {kWhite, Rgb(0x12, 0x12, 0x12), Rgb(0x12, 0x12, 0x12)}},
      {"rgb 16 compares full samples",
       PngFile()
           .Ihdr(2, 1, 16, 2)
           .Chunk("tRNS", Be16({0x0102, 0x0304, 0x0506}))
           .Idat(Row(Be16({0x0102, 0x0304, 0x0506, 0x0102, 0x0304, 0x0507}))),
       {kWhite, Rgb(1, 3, 5)}},
      {"a short chunk is no key",
       PngFile().Ihdr(1, 1, 8, 2).Chunk("tRNS", Be16({1, 2})).Idat(Row({1, 2, 0})),
       {Rgb(1, 2, 0)}},
      {"alpha images ignore tRNS",
       PngFile().Ihdr(1, 1, 8, 4).Chunk("tRNS", Be16({9})).Idat(Row({9, 255})),
       {Rgb(9, 9, 9)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The table is const and its files lack IEND; appending it needs a copy that can change.
    PngFile file = c.file;
    EXPECT_EQ(PixelsOf(DecodeChecked(file.Iend().bytes())), c.expected);
  }
}

// gAMA holds the gamma times 100000 as four bytes, high first: 45455 becomes 00 00 B1 8F. Two
// bytes would not do, as 100000 is above 65535.
Bytes GammaChunk(std::uint32_t g) {
  Bytes data;
  testing::AppendUint32(data, g);
  return data;
}

TEST(PngReaderPixelsTest, GammaMapsColoursByTheFormula) {
  const Bytes levels = {0, 1, 2, 50, 100, 128, 200, 254, 255};
  // 255 * (v / 255) ^ (100000 / (2.2 * g)), rounded: 20.54 -> 21, 254.545 -> 255.
  const std::vector<int> mapped = {0, 21, 28, 122, 167, 186, 228, 255, 255};
  const TBitmap32 grey = DecodeChecked(PngFile()
                                           .Ihdr(9, 1, 8, 0)
                                           .Chunk("gAMA", GammaChunk(100000))
                                           .Idat(Row(levels))
                                           .Iend()
                                           .bytes());
  Bytes rgb_row;
  // Each level fills all three channels, so the RGB image must come out the same as the grey one,
  // pixel by pixel.
  for (std::uint8_t v : levels) rgb_row.insert(rgb_row.end(), {v, v, v});
  const TBitmap32 rgb = DecodeChecked(PngFile()
                                          .Ihdr(9, 1, 8, 2)
                                          .Chunk("gAMA", GammaChunk(100000))
                                          .Idat(Row(rgb_row))
                                          .Iend()
                                          .bytes());
  for (std::size_t i = 0; i < levels.size(); ++i) {
    SCOPED_TRACE(static_cast<int>(levels[i]));
    const TColor32 expected = Rgb(mapped[i], mapped[i], mapped[i]);
    EXPECT_EQ(grey.Pixel(static_cast<int>(i), 0), expected);
    EXPECT_EQ(rgb.Pixel(static_cast<int>(i), 0), expected);
  }
}

// With g = 45455 the exponent is 100000 / (2.2 * 45455) = 0.99999, so close to 1 that rounding
// returns each of the 256 levels to itself.
TEST(PngReaderPixelsTest, CommonGammaLeavesEveryLevelUnchanged) {
  Bytes levels;
  std::vector<TColor32> expected;
  for (int v = 0; v < 256; ++v) {
    levels.push_back(static_cast<std::uint8_t>(v));
    expected.push_back(Rgb(v, v, v));
  }
  EXPECT_EQ(PixelsOf(DecodeChecked(PngFile()
                                       .Ihdr(256, 1, 8, 0)
                                       .Chunk("gAMA", GammaChunk(45455))
                                       .Idat(Row(levels))
                                       .Iend()
                                       .bytes())),
            expected);
}

// The samples 1, 50 and 200 map to 21, 122 and 228, while the 50 of the grey image with alpha
// stays 50. The pixels are opaque, so mixing with white does not blur the result. In the palette
// case gAMA follows PLTE and must still reach its colours.
TEST(PngReaderPixelsTest, GammaAppliesToPaletteAndAlphaColourButNotGreyWithAlpha) {
  const Bytes gamma = GammaChunk(100000);
  EXPECT_EQ(DecodeChecked(PngFile()
                              .Ihdr(1, 1, 8, 3)
                              .Chunk("PLTE", {1, 50, 200})
                              .Chunk("gAMA", gamma)
                              .Idat(Row({0}))
                              .Iend()
                              .bytes())
                .Pixel(0, 0),
            Rgb(21, 122, 228));
  EXPECT_EQ(DecodeChecked(PngFile()
                              .Ihdr(1, 1, 8, 6)
                              .Chunk("gAMA", gamma)
                              .Idat(Row({1, 50, 200, 255}))
                              .Iend()
                              .bytes())
                .Pixel(0, 0),
            Rgb(21, 122, 228));
  EXPECT_EQ(DecodeChecked(
                PngFile().Ihdr(1, 1, 8, 4).Chunk("gAMA", gamma).Idat(Row({50, 255})).Iend().bytes())
                .Pixel(0, 0),
            Rgb(50, 50, 50));
}

// Comparing before the mapping would turn only the second pixel white. The exponent is 100000 /
// 22000 = 4.55: level 50 gives 0.16 and rounds to 0, as the key does, while level 100 gives 3.62,
// rounds to 4 and stays visible.
TEST(PngReaderPixelsTest, ColourKeyIsComparedAfterTheGammaMapping) {
  // With g = 10000 the levels 0 to 50 all map to 0, so the key 1 takes them all.
  const Bytes file = PngFile()
                         .Ihdr(4, 1, 8, 0)
                         .Chunk("gAMA", GammaChunk(10000))
                         .Chunk("tRNS", Be16({1}))
                         .Idat(Row({0, 1, 50, 100}))
                         .Iend()
                         .bytes();
  EXPECT_EQ(PixelsOf(DecodeChecked(file)),
            (std::vector<TColor32>{kWhite, kWhite, kWhite, Rgb(4, 4, 4)}));
}

}  // namespace
}  // namespace tarvelin

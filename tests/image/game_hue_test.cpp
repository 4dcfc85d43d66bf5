// SPDX-License-Identifier: MIT
#include "image/game_hue.h"

#include <gtest/gtest.h>

#include "support/hue_fixture.h"

namespace tarvelin {
namespace {

// Checks how a hue recolours 15-bit words and how such words widen to 32-bit pixels. A hue is made
// from a table loaded out of a generated file, and its rule decides which words take a shade; the
// red channel picks which one.
TEST(GameHueTest, PartialHuesGreyWordsByTheirRedAndFullHuesAll) {
  testing::TempDir dir;
  // Two blocks of 708 bytes: hue 9 opens the second, so a shorter file would lack it.
  const HueTable table = testing::LoadedTable(dir, testing::OffsetWordHueFile(708 * 2));
  // Hue 9 is entry 0 of block 1: shade r is the word at byte 712 + 2r.
  const GameHue partial = MakeGameHue(table, 9, GameHueRule::kPartial);
  const GameHue full = MakeGameHue(table, 9, GameHueRule::kFull);
  const auto shade = [](int r) { return testing::OffsetWord(712 + 2 * r); };
  struct Case {
    ColorWord15 word;
    ColorWord15 partial;
    ColorWord15 full;
  };
  const Case cases[] = {
      {0x4210, shade(16), shade(16)},                                  // grey 16
      {0x7FFF, shade(31), shade(31)}, {0xC210, shade(16), shade(16)},  // bit 15 is no colour
      {0x0000, shade(0), shade(0)},   {0x7C00, 0x7C00, shade(31)},     // red, not grey
      {0x0421 + 1, 0x0422, shade(1)}, {0x03E0, 0x03E0, shade(0)},
  };
  // 0x0422 has red 1, green 1 and blue 2, so it is not grey: the partial hue keeps it and the full
  // hue gives shade 1.
  for (const Case& c : cases) {
    EXPECT_EQ(GameHuedWord(c.word, partial), c.partial) << std::hex << c.word;
    EXPECT_EQ(GameHuedWord(c.word, full), c.full) << std::hex << c.word;
  }
}

// One block holds hues 1 to 8, so hue 9 is the first one missing.
TEST(GameHueTest, AHueTheTableLacksHasZeroShades) {
  testing::TempDir dir;
  const HueTable table = testing::LoadedTable(dir, testing::OffsetWordHueFile(708));
  EXPECT_EQ(GameHuedWord(0x4210, MakeGameHue(table, 9, GameHueRule::kPartial)), 0);
}

// 0x1234 has channels 4, 17 and 20, which widen to 32, 139 and 164.
TEST(GameColour32Test, WidensEachChannelTo255) {
  struct Case {
    ColorWord15 word;
    TColor32 pixel;
  };
  // v * 255 / 31 rounded down: 1 -> 8, 16 -> 131, 30 -> 246, 31 -> 255.
  const Case cases[] = {
      {0x0000, 0xFF000000}, {0x7FFF, 0xFFFFFFFF}, {0xFFFF, 0xFFFFFFFF}, {0x0421, 0xFF080808},
      {0x4210, 0xFF838383}, {0x7BDE, 0xFFF6F6F6}, {0x7C00, 0xFFFF0000}, {0x1234, 0xFF208BA4},
  };
  for (const Case& c : cases) EXPECT_EQ(GameColour32(c.word), c.pixel) << std::hex << c.word;
}

}  // namespace
}  // namespace tarvelin

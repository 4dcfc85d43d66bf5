// SPDX-License-Identifier: MIT
#include "colour/colour_word.h"

#include <gtest/gtest.h>

namespace tarvelin {
namespace {

// Pins the bit layout of 32-bit pixels and the two ways of widening a 15-bit colour word.
// Color15To32 multiplies each 5-bit channel by 8, so full white stops at 0xF8, while
// GameColor15To32 stretches it to 0xFF. Both ignore bit 15 and return opaque pixels.
TEST(Color32Test, PutsAlphaOnTopThenRedGreenBlue) {
  EXPECT_EQ(Color32(1, 2, 3, 4), 0x04010203u);
  EXPECT_EQ(RedOf(0x04010203u), 1);
  EXPECT_EQ(GreenOf(0x04010203u), 2);
  EXPECT_EQ(BlueOf(0x04010203u), 3);
  EXPECT_EQ(AlphaOf(0x04010203u), 4);
}

TEST(Color15To32Test, ShiftsEachChannelAndIgnoresBit15) {
  struct Case {
    ColorWord15 word;
    TColor32 pixel;
  };
  // 0x1234 holds red 4, green 17 and blue 20; times 8 they are 0x20, 0x88 and 0xA0.
  const Case cases[] = {
      {0x0000, 0xFF000000}, {0x7FFF, 0xFFF8F8F8}, {0xFFFF, 0xFFF8F8F8}, {0x8000, 0xFF000000},
      {0x7C00, 0xFFF80000}, {0x03E0, 0xFF00F800}, {0x001F, 0xFF0000F8}, {0x4210, 0xFF808080},
      {0x0421, 0xFF080808}, {0x1234, 0xFF2088A0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Color15To32(c.word), c.pixel) << std::hex << c.word;
  }
  // Fails at compile time if the function stops being constexpr.
  static_assert(Color15To32(0x1234) == 0xFF2088A0, "usable in constant expressions");
}

TEST(GameColor15To32Test, WidensEachChannelTo255) {
  struct Case {
    ColorWord15 word;
    TColor32 pixel;
  };
  // v * 255 / 31 rounded down: 1 -> 8, 16 -> 131, 30 -> 246, 31 -> 255.
  const Case cases[] = {
      {0x0000, 0xFF000000}, {0x7FFF, 0xFFFFFFFF}, {0xFFFF, 0xFFFFFFFF}, {0x0421, 0xFF080808},
      {0x4210, 0xFF838383}, {0x7BDE, 0xFFF6F6F6}, {0x7C00, 0xFFFF0000}, {0x1234, 0xFF208BA4},
  };
  for (const Case& c : cases) EXPECT_EQ(GameColor15To32(c.word), c.pixel) << std::hex << c.word;
}

}  // namespace
}  // namespace tarvelin

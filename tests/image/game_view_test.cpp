// SPDX-License-Identifier: MIT
#include "image/game_view.h"

#include <gtest/gtest.h>

#include "image/game_hue.h"
#include "support/hue_fixture.h"
#include "support/pixels.h"

namespace tarvelin {
namespace {

using testing::Rgb;

constexpr int kHue = 1234;
constexpr int kKeeps = -1;   // the pixel keeps its unhued game colour
constexpr int kHidden = -2;  // the pixel is transparent in the game

class GameViewTest : public ::testing::Test {
 protected:
  testing::TempDir dir_;
  HueTable table_ = testing::LoadedTable(dir_, testing::OffsetWordHueFile(265500));

  TColor32 Game(TColor32 pixel, const GameHue* hue) const {
    TBitmap32 game;
    PrepareGameImage(testing::BitmapOf(1, {pixel}), game, hue);
    return game.Pixel(0, 0);
  }

  TColor32 Shade(int shade) const { return GameColour32(table_.HueColor(kHue, shade)); }
};

TEST_F(GameViewTest, PixelsAsTheGameDrawsThem) {
  struct Case {
    TColor32 pixel;
    TColor32 unhued;    // the game's colour without a hue, 0 when transparent
    int partial_shade;  // the shade the partial hue gives, or kKeeps / kHidden
    int full_shade;     // the shade the full hue gives, or kHidden
  };
  const Case cases[] = {
      // The word 0 and the key-out: the near-black range is exactly the word 0.
      {Rgb(0, 0, 0), 0, kHidden, kHidden},
      {Rgb(7, 7, 7), 0, kHidden, kHidden},
      {Rgb(3, 0, 6), 0, kHidden, kHidden},
      {Rgb(8, 8, 8), Rgb(8, 8, 8), 1, 1},
      {Rgb(0, 0, 8), Rgb(0, 0, 8), kKeeps, 0},
      {Rgb(8, 0, 0), Rgb(8, 0, 0), kKeeps, 1},
      {Rgb(15, 15, 15), Rgb(8, 8, 8), 1, 1},
      // Keyed-out near-white is not drawn, though its word is not 0.
      {Rgb(255, 255, 255), 0, kHidden, kHidden},
      {Rgb(250, 255, 248), 0, kHidden, kHidden},
      {Rgb(247, 247, 247), Rgb(246, 246, 246), 30, 30},
      // 31 widens to 255, 16 to 131, 17 to 139.
      {Rgb(255, 0, 0), Rgb(255, 0, 0), kKeeps, 31},
      {Rgb(0, 0, 255), Rgb(0, 0, 255), kKeeps, 0},
      {Rgb(248, 100, 0), Rgb(255, 98, 0), kKeeps, 31},
      // Grey on five bits but not on eight, and the reverse boundary.
      {Rgb(128, 128, 131), Rgb(131, 131, 131), 16, 16},
      {Rgb(135, 128, 130), Rgb(131, 131, 131), 16, 16},
      {Rgb(128, 128, 136), Rgb(131, 131, 139), kKeeps, 16},
      {Rgb(128, 128, 128), Rgb(131, 131, 131), 16, 16},
      // Alpha weighs the colour over black, as the export draws it.
      {Color32(100, 100, 100, 0), 0, kHidden, kHidden},
      {Color32(200, 0, 0, 0), 0, kHidden, kHidden},
      {Color32(200, 0, 0, 128), Rgb(98, 0, 0), kKeeps, 12},
      {Color32(16, 16, 16, 127), Rgb(8, 8, 8), 1, 1},
      {Color32(100, 100, 100, 10), 0, kHidden, kHidden},
      {Color32(200, 200, 200, 10), Rgb(8, 8, 8), 1, 1},
      {Color32(255, 255, 250, 254), 0, kHidden, kHidden},
  };
  const GameHue partial = MakeGameHue(table_, kHue, GameHueRule::kPartial);
  const GameHue full = MakeGameHue(table_, kHue, GameHueRule::kFull);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.pixel);
    EXPECT_EQ(Game(c.pixel, nullptr), c.unhued);
    const TColor32 partial_colour = c.partial_shade == kHidden  ? 0
                                    : c.partial_shade == kKeeps ? c.unhued
                                                                : Shade(c.partial_shade);
    EXPECT_EQ(Game(c.pixel, &partial), partial_colour);
    EXPECT_EQ(Game(c.pixel, &full), c.full_shade == kHidden ? 0 : Shade(c.full_shade));
  }
}

TEST(GameHuedWordTest, PartialHuesGreyWordsAndFullHuesAll) {
  GameHue hue{{}, GameHueRule::kPartial};
  for (int i = 0; i < 32; ++i) hue.shades[i] = static_cast<ColorWord15>(0x8000 | (i << 5) | 3);
  struct Case {
    ColorWord15 word;
    GameHueRule rule;
    ColorWord15 expected;
  };
  const Case cases[] = {
      {0x4210, GameHueRule::kPartial, 0x0203},  // grey 16: shade 16, bit 15 cleared
      {0xC210, GameHueRule::kPartial, 0x0203},  // bit 15 of the art word is ignored
      {0x4211, GameHueRule::kPartial, 0x4211}, {0x8001, GameHueRule::kPartial, 0x0001},
      {0x7FFF, GameHueRule::kPartial, 0x03E3}, {0x0001, GameHueRule::kFull, 0x0003},
      {0x7C00, GameHueRule::kFull, 0x03E3},    {0x4211, GameHueRule::kFull, 0x0203},
  };
  for (const Case& c : cases) {
    hue.rule = c.rule;
    EXPECT_EQ(GameHuedWord(c.word, hue), c.expected) << std::hex << c.word;
  }
}

TEST(GameColour32Test, WidensFiveBitsAsTheGameDoes) {
  EXPECT_EQ(GameColour32(0), kOpaqueBlack);
  EXPECT_EQ(GameColour32(0x7FFF), 0xFFFFFFFFu);
  EXPECT_EQ(GameColour32(0xFFFF), 0xFFFFFFFFu);
  EXPECT_EQ(GameColour32(0x0421), Rgb(8, 8, 8));
  EXPECT_EQ(GameColour32(0x4210), Rgb(131, 131, 131));
  EXPECT_EQ(GameColour32(0x7C00 | (30 << 5) | 1), Rgb(255, 246, 8));
}

// Every art word, drawn from a pixel whose low three bits are 0, under each
// hue: the word table of the pass must agree with the hue rule word by word.
TEST_F(GameViewTest, EveryWordFollowsTheHueRule) {
  TBitmap32 loaded(128, 256);
  for (unsigned w = 0; w < 32768; ++w) {
    loaded.Bits()[w] = Rgb(((w >> 10) & 31) << 3, ((w >> 5) & 31) << 3, (w & 31) << 3);
  }
  const GameHue partial = MakeGameHue(table_, kHue, GameHueRule::kPartial);
  const GameHue full = MakeGameHue(table_, kHue, GameHueRule::kFull);
  for (const GameHue* hue : {static_cast<const GameHue*>(nullptr), &partial, &full}) {
    TBitmap32 game;
    PrepareGameImage(loaded, game, hue);
    for (unsigned w = 0; w < 32768; ++w) {
      const auto word = static_cast<ColorWord15>(w);
      // 0x7FFF comes only from the near-white range, which is keyed out.
      const TColor32 expected = w == 0 || w == 0x7FFF ? 0
                                : hue == nullptr      ? GameColour32(word)
                                                      : GameColour32(GameHuedWord(word, *hue));
      ASSERT_EQ(game.Bits()[w], expected) << std::hex << w;
    }
  }
}

TEST_F(GameViewTest, HueNumbersAreTakenAsThePartialHueTakesThem) {
  const GameHue wrapped = MakeGameHue(table_, kHue + 16384, GameHueRule::kPartial);
  const GameHue direct = MakeGameHue(table_, kHue, GameHueRule::kPartial);
  EXPECT_EQ(wrapped.shades, direct.shades);
  for (int n : {0, -5, 3001, 16384}) {
    for (ColorWord15 shade : MakeGameHue(table_, n, GameHueRule::kFull).shades) EXPECT_EQ(shade, 0);
  }
}

TEST_F(GameViewTest, TakesSizeAndDrawingPropertiesOfTheLoadedImage) {
  TBitmap32 loaded = testing::Filled(5, 3, Rgb(40, 50, 60));
  loaded.DrawMode = TDrawMode::dmTransparent;
  loaded.MasterAlpha = 155;
  TBitmap32 game(1, 1);
  PrepareGameImage(loaded, game, nullptr);
  EXPECT_EQ(game.Width(), 5);
  EXPECT_EQ(game.Height(), 3);
  EXPECT_EQ(game.DrawMode, TDrawMode::dmTransparent);
  EXPECT_EQ(game.MasterAlpha, 155);
  EXPECT_EQ(testing::PixelsOf(game), std::vector<TColor32>(15, Rgb(41, 49, 57)));

  PrepareGameImage(TBitmap32(), game, nullptr);
  EXPECT_TRUE(game.Empty());
}

}  // namespace
}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "image/game_view_differences.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "image/game_view.h"
#include "image/shown_image.h"
#include "support/hue_fixture.h"
#include "support/pixels.h"

namespace tarvelin {
namespace {

using testing::Rgb;

class GameDifferencesTest : public ::testing::Test {
 protected:
  testing::TempDir dir_;
  HueTable table_ = testing::LoadedTable(dir_, testing::OffsetWordHueFile(265500));

  // The marks for loaded, the game and the shown image both with hue 1 or both without.
  std::vector<std::uint8_t> Marks(const TBitmap32& loaded, bool hued,
                                  std::size_t* count = nullptr) {
    const PartialHue partial{table_, 1};
    const GameHue game_hue = MakeGameHue(table_, 1, GameHueRule::kPartial);
    TBitmap32 shown, game;
    PrepareShownImage(loaded, shown, hued ? &partial : nullptr);
    PrepareGameImage(loaded, game, hued ? &game_hue : nullptr);
    std::vector<std::uint8_t> marks(3, 7);
    const std::size_t marked = MarkGameDifferences(game, shown, marks);
    if (count != nullptr) *count = marked;
    return marks;
  }
};

// Hue 1's shades are dark blues, far from every grey.
TEST_F(GameDifferencesTest, MarksHueOrVisibilityInOnlyOneOfThem) {
  struct Case {
    TColor32 pixel;
    bool marked_unhued;
    bool marked_hued;
  };
  const Case cases[] = {
      {Rgb(128, 128, 131), false, true},           // hued in the game only
      {Rgb(128, 128, 128), false, false},          // hued in both
      {Rgb(200, 30, 0), false, false},             // rounding only
      {Rgb(255, 255, 255), false, true},           // the preview's hue makes it opaque
      {Rgb(5, 5, 5), false, true},                 // the same for near-black
      {Rgb(0, 0, 0), false, false},                // transparent in both
      {Color32(100, 100, 100, 0), false, true},    // hued in the preview, transparent in the game
      {Color32(0, 0, 200, 9), true, true},         // faint in the preview, word 0 in the game
      {Color32(200, 30, 0, 128), false, false},    // weighed by alpha in both
      {Color32(200, 200, 200, 128), false, true},  // the preview's shade ignores alpha
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.pixel);
    EXPECT_EQ(Marks(testing::BitmapOf(1, {c.pixel}), false)[0], c.marked_unhued);
    EXPECT_EQ(Marks(testing::BitmapOf(1, {c.pixel}), true)[0], c.marked_hued);
  }
}

// Without a hue no opaque pixel differs by more than the rounding: every level
// of every channel.
TEST_F(GameDifferencesTest, RoundingAloneMarksNothing) {
  TBitmap32 loaded(256, 3);
  for (int v = 0; v < 256; ++v) {
    const auto c = static_cast<std::uint8_t>(v);
    loaded.SetPixel(v, 0, Rgb(c, 64, 200));
    loaded.SetPixel(v, 1, Rgb(64, c, 8));
    loaded.SetPixel(v, 2, Rgb(200, 8, c));
  }
  std::size_t count = 1;
  const std::vector<std::uint8_t> marks = Marks(loaded, false, &count);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(marks, std::vector<std::uint8_t>(loaded.PixelCount(), 0));
}

TEST_F(GameDifferencesTest, CountsTheMarksOnePerPixel) {
  std::size_t count = 0;
  const std::vector<std::uint8_t> marks =
      Marks(testing::BitmapOf(
                2, {Rgb(128, 128, 131), Rgb(9, 9, 9), Rgb(10, 20, 30), Color32(100, 100, 100, 0)}),
            true, &count);
  EXPECT_EQ(marks, (std::vector<std::uint8_t>{1, 0, 0, 1}));
  EXPECT_EQ(count, 2u);
}

TEST(MarkGameDifferencesTest, RefusesImagesOfDifferentSizes) {
  std::vector<std::uint8_t> marks;
  EXPECT_THROW(MarkGameDifferences(TBitmap32(2, 3), TBitmap32(3, 2), marks), std::invalid_argument);
}

}  // namespace
}  // namespace tarvelin

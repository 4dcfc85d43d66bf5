// SPDX-License-Identifier: MIT
#include "preview/game_check.h"

#include <gtest/gtest.h>

#include "support/hue_fixture.h"
#include "support/pixels.h"

namespace tarvelin {
namespace {

using testing::BitmapOf;
using testing::Rgb;

using Points = std::vector<PixelPoint>;

// Checks the report CheckGameView makes on an item, with or without a hue: where the game's
// picture will differ from the preview. Each kind of finding has a full count and the positions of
// its first few pixels, in row order. Tests build small bitmaps whose pixels each provoke or
// narrowly avoid a finding.
class GameCheckTest : public ::testing::Test {
 protected:
  testing::TempDir dir_;
  // Declared after dir_ and before hue_, since each initializer uses the member above it.
  HueTable table_ = testing::LoadedTable(dir_, testing::OffsetWordHueFile(265500));
  const PartialHue hue_{table_, 7};
};

// Colours of distinct words, greys, pixels keyed out (not greys) and of alpha 0.
TEST_F(GameCheckTest, FindsNothingInACleanItem) {
  const TBitmap32 item =
      BitmapOf(4, {Rgb(200, 30, 0), Rgb(128, 128, 128), Rgb(3, 0, 6), Rgb(250, 255, 248),
                   Rgb(8, 8, 8), Rgb(0, 0, 255), Color32(200, 30, 0, 0), Rgb(200, 30, 0)});
  // The cast gives both list elements one type; a bare nullptr beside &hue_ would not compile.
  for (const PartialHue* hue : {static_cast<const PartialHue*>(nullptr), &hue_}) {
    const GameCheck check = CheckGameView(item, hue);
    EXPECT_TRUE(check.Clean()) << (hue != nullptr);
    EXPECT_FALSE(check.entirely_transparent);
  }
}

TEST_F(GameCheckTest, FindsEachKindWhereItIs) {
  const TBitmap32 item = BitmapOf(
      4, {Color32(0, 0, 200, 9), Rgb(128, 128, 131), Color32(100, 100, 100, 0), Rgb(200, 30, 0),  //
          Rgb(5, 5, 5), Rgb(201, 31, 1), Rgb(135, 128, 130), Rgb(250, 250, 250)});
  const GameCheck unhued = CheckGameView(item, nullptr);
  // Blue 200 at alpha 9 over black is about 7, which is 0 on five bits.
  EXPECT_EQ(unhued.vanishing.examples, (Points{{0, 0}}));
  EXPECT_EQ(unhued.grey_on_five_bits.count, 2);
  EXPECT_EQ(unhued.grey_on_five_bits.examples, (Points{{1, 0}, {2, 1}}));
  EXPECT_EQ(unhued.hued_only_in_preview.count, 0) << "only with a hue";
  // (128, 128, 131) and (135, 128, 130) share a word too.
  EXPECT_EQ(unhued.merged_colours.count, 2);
  // (200, 30, 0) and (201, 31, 1) both become (25, 3, 0) on five bits.
  EXPECT_EQ(unhued.merged_colours.examples, (Points{{1, 1}, {2, 1}}));
  // Runs parallel to the examples: pixel (1, 1) shares its word with the earlier (3, 0).
  EXPECT_EQ(unhued.merged_with, (Points{{3, 0}, {1, 0}}));
  EXPECT_EQ(unhued.outside_frame.count, 0);
  EXPECT_FALSE(unhued.Clean());

  const GameCheck hued = CheckGameView(item, &hue_);
  EXPECT_EQ(hued.vanishing.examples, (Points{{0, 0}}));
  EXPECT_EQ(hued.hued_only_in_preview.count, 3);
  // The hue makes these greys opaque in the preview although they are keyed out or have alpha 0.
  EXPECT_EQ(hued.hued_only_in_preview.examples, (Points{{2, 0}, {0, 1}, {3, 1}}));
  EXPECT_EQ(hued.grey_on_five_bits.count, 2);
}

TEST_F(GameCheckTest, KeepsCountingPastTheExamples) {
  const GameCheck check = CheckGameView(testing::Filled(5, 2, Rgb(64, 64, 70)), nullptr);
  // 64 and 70 both give 8 on five bits, so all ten pixels count, but only three are listed.
  EXPECT_EQ(check.grey_on_five_bits.count, 10);
  EXPECT_EQ(check.grey_on_five_bits.examples, (Points{{0, 0}, {1, 0}, {2, 0}}));
}

// Greys the preview hues look alike there already; without a hue they do not.
TEST_F(GameCheckTest, MergedGreysCountOnlyWithoutAHue) {
  const TBitmap32 item =
      BitmapOf(4, {Rgb(128, 128, 128), Rgb(130, 130, 130), Rgb(131, 131, 131), Rgb(40, 0, 0)});
  // All three greys become level 16; the word they share counts once.
  EXPECT_EQ(CheckGameView(item, nullptr).merged_colours.count, 1);
  EXPECT_EQ(CheckGameView(item, &hue_).merged_colours.count, 0);
}

TEST_F(GameCheckTest, FindsDrawnPixelsOutsideTheExportFrame) {
  // One column and one row larger than the 260 by 237 frame.
  TBitmap32 item = testing::Filled(261, 238, 0);
  item.SetPixel(259, 236, Rgb(90, 10, 10));  // the frame's last pixel
  item.SetPixel(260, 0, Rgb(90, 10, 10));
  item.SetPixel(0, 237, Rgb(90, 10, 10));
  item.SetPixel(260, 237, Rgb(255, 255, 255));  // keyed out
  const GameCheck check = CheckGameView(item, nullptr);
  EXPECT_EQ(check.outside_frame.count, 2);
  EXPECT_EQ(check.outside_frame.examples, (Points{{260, 0}, {0, 237}}));
}

TEST_F(GameCheckTest, FindsAnItemEntirelyTransparentAfterKeyOut) {
  struct Case {
    TBitmap32 item;
    bool transparent;
  };
  const Case cases[] = {
      {BitmapOf(3, {Rgb(0, 0, 0), Rgb(255, 250, 248), Color32(90, 10, 10, 0)}), true},
      {TBitmap32(), true},
      {BitmapOf(2, {Rgb(0, 0, 0), Color32(90, 10, 10, 1)}), false},
  };
  for (const Case& c : cases) {
    const GameCheck check = CheckGameView(c.item, nullptr);
    EXPECT_EQ(check.entirely_transparent, c.transparent) << c.item.Width();
    // The last item is not clean either: 90 at alpha 1 over black comes to 0, so its pixel
    // vanishes.
    EXPECT_EQ(check.Clean(), false);
  }
}

}  // namespace
}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "image/partial_hue.h"

#include <gtest/gtest.h>

#include "image/key_out.h"
#include "support/hue_fixture.h"
#include "support/pixels.h"

namespace tarvelin {
namespace {

using testing::Rgb;

// Checks how a partial hue recolours grey pixels and leaves the others as they are. Hued runs
// ApplyPartialHue on a bitmap of one pixel, and Shade reads the expected colour from the same
// table. The table holds hues 1 to 3000.
class PartialHueTest : public ::testing::Test {
 protected:
  // Must be declared before table_, whose initializer uses it.
  testing::TempDir dir_;
  HueTable table_ = testing::LoadedTable(dir_, testing::OffsetWordHueFile(265500));

  TColor32 Shade(int hue, int shade) const { return Color15To32(table_.HueColor(hue, shade)); }

  TColor32 Hued(TColor32 pixel, int hue) const {
    TBitmap32 bitmap(1, 1);
    bitmap.SetPixel(0, 0, pixel);
    ApplyPartialHue(bitmap, hue, table_);
    return bitmap.Pixel(0, 0);
  }
};

TEST_F(PartialHueTest, GreysTakeTheShadeOfTheirLevelOpaque) {
  const int hue = 1234;
  struct Case {
    TColor32 pixel;
    int shade;
  };
  // The shade is the grey level divided by 8, rounded down: 15 gives 1, 100 gives 12, 250 gives
  // 31. Alpha 0 does not exempt a grey.
  const Case cases[] = {
      {Rgb(128, 128, 128), 16},
      {Rgb(8, 8, 8), 1},
      {Rgb(15, 15, 15), 1},
      {Rgb(248, 248, 248), 31},
      {Rgb(255, 255, 255), 31},
      {Rgb(5, 5, 5), 0},
      {Color32(100, 100, 100, 0), 12},
      {Color32(250, 250, 250, 0), 31},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Hued(c.pixel, hue), Shade(hue, c.shade)) << std::hex << c.pixel;
}

TEST_F(PartialHueTest, PureBlackAndColoursKeepTheirValue) {
  // Black is the one grey left alone, while Rgb(5, 5, 5) takes shade 0.
  for (TColor32 p : {TColor32{0}, Rgb(0, 0, 0), Rgb(128, 128, 129), Color32(1, 2, 3, 0)}) {
    EXPECT_EQ(Hued(p, 77), p) << std::hex << p;
  }
}

TEST_F(PartialHueTest, HueNumberIsTakenModulo16384) {
  // 16389 modulo 16384 is 5.
  EXPECT_EQ(Hued(Rgb(128, 128, 128), 16384 + 5), Shade(5, 16));
  for (int hue : {0, 3001, -5}) EXPECT_EQ(Hued(Rgb(128, 128, 128), hue), kOpaqueBlack) << hue;
}

TEST_F(PartialHueTest, KeyedOutGreysBecomeOpaqueAgain) {
  TBitmap32 bitmap = testing::BitmapOf(3, {Rgb(5, 5, 5), Rgb(0, 0, 0), Rgb(255, 255, 255)});
  KeyOutExtremes(bitmap);
  // Keying out leaves black as 0, which the hue then skips.
  ApplyPartialHue(bitmap, 9, table_);
  EXPECT_EQ(testing::PixelsOf(bitmap), (std::vector<TColor32>{Shade(9, 0), 0, Shade(9, 31)}));
}

}  // namespace
}  // namespace tarvelin

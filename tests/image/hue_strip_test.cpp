// SPDX-License-Identifier: MIT
#include "image/hue_strip.h"

#include <gtest/gtest.h>

#include "support/hue_fixture.h"

namespace tarvelin {
namespace {

// Compares the hue strip, a 95 by 17 picture, with colours read straight from the hue table, then
// repeats the check with an empty table. Columns 93 and 94 both show shade 31, so the last shade
// is two columns wide, the others three.
TEST(HueStripTest, ColumnXShowsShadeXDiv3InEveryRow) {
  testing::TempDir dir;
  const HueTable table = testing::LoadedTable(dir, testing::OffsetWordHueFile(265500));
  const TBitmap32 strip = MakeHueStrip(table, 2999);
  ASSERT_EQ(strip.Width(), 95);
  ASSERT_EQ(strip.Height(), 17);
  for (int y = 0; y < 17; ++y) {
    for (int x = 0; x < 95; ++x) {
      ASSERT_EQ(strip.Pixel(x, y), Color15To32(table.HueColor(2999, x / 3))) << x << "," << y;
    }
  }
}

TEST(HueStripTest, HueWithoutEntryIsBlack) {
  const TBitmap32 strip = MakeHueStrip(HueTable(), 5);
  for (int x = 0; x < 95; ++x) EXPECT_EQ(strip.Pixel(x, 16), kOpaqueBlack);
}

}  // namespace
}  // namespace tarvelin

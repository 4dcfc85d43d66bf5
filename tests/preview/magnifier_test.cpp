// SPDX-License-Identifier: MIT
#include "preview/magnifier.h"

#include <gtest/gtest.h>

#include "support/pixels.h"

namespace tarvelin {
namespace {

TEST(MagnifierTest, LevelsAndRadii) {
  struct Case {
    int position;
    int level;
    int radius;
  };
  for (const Case c : {Case{1, 4, 25}, Case{2, 8, 12}, Case{3, 12, 8}, Case{4, 16, 6}}) {
    EXPECT_EQ(ZoomLevel(c.position), c.level);
    EXPECT_EQ(ZoomRadius(c.position), c.radius);
  }
}

// A picture whose pixel (x, y) encodes x and y.
TBitmap32 CoordinatePicture() {
  TBitmap32 picture(452, 294);
  for (int y = 0; y < 294; ++y)
    for (int x = 0; x < 452; ++x) picture.SetPixel(x, y, Color32(x & 255, y & 255, x >> 8, 255));
  return picture;
}

// Must use the same encoding as CoordinatePicture. Blue carries x >> 8 because x goes past 255: x
// = 300 gives red 44 and blue 1.
TColor32 At(int x, int y) { return Color32(x & 255, y & 255, x >> 8, 255); }

TEST(MagnifierTest, ReplicatesTheSquareAroundThePointWithAGreyFrame) {
  const TBitmap32 picture = CoordinatePicture();
  for (int position = 1; position <= 4; ++position) {
    const int d = ZoomRadius(position);
    const TBitmap32 m = Magnify(picture, 130, 95, position, 0xFF123456);
    ASSERT_EQ(m.Width(), 100);
    ASSERT_EQ(m.Height(), 100);
    // The frame covers the outermost pixels, so the corners are read one pixel in. At position 1
    // the square runs from 105 to 154 across.
    EXPECT_EQ(m.Pixel(1, 1), At(130 - d, 95 - d)) << position;
    EXPECT_EQ(m.Pixel(98, 98), At(130 + d - 1, 95 + d - 1)) << position;
    EXPECT_EQ(m.Pixel(50, 50), At(130, 95)) << position;
    for (int i = 0; i < 100; ++i) {
      ASSERT_EQ(m.Pixel(i, 0), kMagnifierFrame);
      ASSERT_EQ(m.Pixel(i, 99), kMagnifierFrame);
      ASSERT_EQ(m.Pixel(0, i), kMagnifierFrame);
      ASSERT_EQ(m.Pixel(99, i), kMagnifierFrame);
    }
  }
  // At level 4 each source pixel is a 2 x 2 block.
  const TBitmap32 m = Magnify(picture, 130, 95, 1, 0);
  EXPECT_EQ(m.Pixel(2, 2), m.Pixel(3, 3));
  EXPECT_NE(m.Pixel(3, 3), m.Pixel(4, 4));
}

TEST(MagnifierTest, OutsideThePictureShowsTheGivenColour) {
  const TBitmap32 picture = CoordinatePicture();
  const TBitmap32 m = Magnify(picture, 10, 10, 1, 0xFF123456);  // asks for -15..34
  // Two pixels per source pixel: 10 reads x = -15 + 5 = -10, outside the picture, while 30 reads
  // -15 + 15 = 0.
  EXPECT_EQ(m.Pixel(10, 10), 0xFF123456u);
  EXPECT_EQ(m.Pixel(30, 30), At(0, 0));
  const TBitmap32 below = Magnify(picture, 100, 290, 1, 0xFF654321);
  // Row 90 reads y = 290 - 25 + 45 = 310, below the last row, 293.
  EXPECT_EQ(below.Pixel(50, 90), 0xFF654321u);
}

}  // namespace
}  // namespace tarvelin

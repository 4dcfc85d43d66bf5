// SPDX-License-Identifier: MIT
#include "image/key_out.h"

#include <gtest/gtest.h>

#include "support/pixels.h"

namespace tarvelin {
namespace {

using testing::PixelsOf;
using testing::Rgb;

// Checks the two ways of making pixels transparent by their colour: KeyOutExtremes takes whole
// ranges, KeyOutColor a single colour. The first two tests pin down which pixels match and what
// remains of them. The last runs both over the same boundary colours and expects equal results.
TEST(KeyOutExtremesTest, ClearsAlphaOfNearBlackAndNearWhiteOnly) {
  struct Case {
    TColor32 pixel;
    bool keyed_out;
  };
  const Case cases[] = {
      {Rgb(0, 0, 0), true},         {Rgb(7, 7, 7), true},       {Rgb(3, 0, 6), true},
      {Rgb(248, 248, 248), true},   {Rgb(255, 255, 255), true}, {Rgb(250, 255, 248), true},
      {Color32(5, 5, 5, 40), true}, {Rgb(8, 8, 8), false},      {Rgb(7, 7, 8), false},
      {Rgb(247, 247, 247), false},  {Rgb(0, 0, 255), false},    {Rgb(128, 64, 32), false},
  };
  for (const Case& c : cases) {
    TBitmap32 bitmap(1, 1);
    bitmap.SetPixel(0, 0, c.pixel);
    KeyOutExtremes(bitmap);
    // A keyed-out pixel loses its alpha but keeps its colour: Color32(5, 5, 5, 40) must become
    // 0x00050505, not 0.
    const TColor32 expected = c.keyed_out ? (c.pixel & kRgbMask) : c.pixel;
    EXPECT_EQ(bitmap.Pixel(0, 0), expected) << std::hex << c.pixel;
  }
}

TEST(KeyOutColorTest, ComparesColourOnlyAndKeepsIt) {
  TBitmap32 bitmap = testing::BitmapOf(3, {Color32(10, 20, 30, 99), Rgb(10, 20, 31), 0x00000000});
  // The key has alpha 0 and the matching pixel 99, so a comparison that included alpha would miss
  // it.
  KeyOutColor(bitmap, Color32(10, 20, 30, 0));
  EXPECT_EQ(PixelsOf(bitmap), (std::vector<TColor32>{0x000A141E, Rgb(10, 20, 31), 0}));
}

// Every colour on and next to the edges of both ranges, at several alphas.
TBitmap32 BoundaryColours() {
  const int levels[] = {0, 1, 6, 7, 8, 9, 127, 246, 247, 248, 249, 254, 255};
  const int alphas[] = {0, 1, 128, 255};
  std::vector<TColor32> pixels;
  for (int r : levels)
    for (int g : levels)
      for (int b : levels)
        for (int a : alphas) pixels.push_back(Color32(r, g, b, a));
  // 13 levels in three channels at 4 alphas give 8788 pixels, laid out as one row.
  TBitmap32 bitmap(static_cast<int>(pixels.size()), 1);
  std::copy(pixels.begin(), pixels.end(), bitmap.Bits());
  return bitmap;
}

TEST(KeyOutExtremesTest, OnePassEqualsKeyingOutEachOfThe1024Colours) {
  TBitmap32 one_pass = BoundaryColours();
  TBitmap32 per_colour = one_pass;
  KeyOutExtremes(one_pass);
  // Each base gives 8 x 8 x 8 = 512 colours.
  for (int base : {0, 248}) {
    for (int r = base; r < base + 8; ++r)
      for (int g = base; g < base + 8; ++g)
        for (int b = base; b < base + 8; ++b) KeyOutColor(per_colour, Color32(r, g, b, 255));
  }
  EXPECT_EQ(PixelsOf(one_pass), PixelsOf(per_colour));
}

}  // namespace
}  // namespace tarvelin

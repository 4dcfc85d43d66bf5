// SPDX-License-Identifier: MIT
#include "preview/layer_drawing.h"

#include <gtest/gtest.h>

#include "support/pixels.h"

namespace tarvelin {
namespace {

using testing::BitmapOf;
using testing::Filled;
using testing::PixelsOf;
using testing::Rgb;

// Draws small hand-made images into small pictures and compares the resulting pixels with values
// worked out by hand or by formula. The helper here sets the drawing mode and master alpha on the
// image, since the drawing call takes both from there. The tests cover the two modes first, then
// clipping, scaling and empty input, which depend on the target rectangle.
TBitmap32 Item(std::initializer_list<TColor32> pixels, int width, TDrawMode mode,
               std::uint8_t master_alpha = 255) {
  TBitmap32 item = BitmapOf(width, pixels);
  item.DrawMode = mode;
  item.MasterAlpha = master_alpha;
  return item;
}

// Returns the colour without its alpha, so the expected values below say nothing about the alpha a
// blend leaves in the picture.
TColor32 BlendOverBlack(TColor32 pixel, std::uint8_t master_alpha) {
  TBitmap32 picture = Filled(1, 1, kOpaqueBlack);
  DrawItemLayer(picture, Item({pixel}, 1, TDrawMode::dmBlend, master_alpha), {0, 0, 1, 1});
  return picture.Pixel(0, 0) & kRgbMask;
}

TEST(DrawItemLayerTest, BlendWeighsByAlphaTimesMasterAlpha) {
  EXPECT_EQ(BlendOverBlack(Rgb(200, 0, 0), 255), 0xC80000u);
  // The weight is 255 * 127 / 255 = 127, and 200 * 127 / 255 = 99.6, which comes out as 100, or
  // 0x64.
  EXPECT_EQ(BlendOverBlack(Rgb(200, 0, 0), 127), 0x640000u);  // (100, 0, 0)
  EXPECT_EQ(BlendOverBlack(Rgb(200, 0, 0), 0), 0u);
  EXPECT_EQ(BlendOverBlack(Color32(200, 100, 50, 0), 255), 0u);
  EXPECT_EQ(BlendOverBlack(Color32(255, 255, 255, 128), 255), 0x808080u);
}

TEST(DrawItemLayerTest, BlendStaysWithinOneUnitOfTheExactFormula) {
  for (int alpha : {1, 64, 128, 200, 254}) {
    for (int master : {1, 77, 128, 255}) {
      for (int f : {0, 17, 200, 255}) {
        for (int b : {0, 99, 255}) {
          TBitmap32 picture = Filled(1, 1, Rgb(b, b, b));
          DrawItemLayer(picture, Item({Color32(f, f, f, alpha)}, 1, TDrawMode::dmBlend, master),
                        {0, 0, 1, 1});
          // With alpha 128 and master 128 the weight is 64.25; f = 200 over b = 99 then gives 99 +
          // 101 * 64.25 / 255 = 124.4, so 124 and 125 both pass. The tolerance leaves room for
          // integer rounding.
          const double w = alpha * master / 255.0;
          const double exact = b + (f - b) * w / 255.0;
          EXPECT_NEAR(RedOf(picture.Pixel(0, 0)), exact, 1.0)
              << alpha << " " << master << " " << f << " " << b;
        }
      }
    }
  }
}

// Rows long enough to be blended many pixels at a time give each pixel what
// drawing it alone over its backdrop pixel gives, scaled or not, clipped or not.
TEST(DrawItemLayerTest, ARowBlendsEachPixelAsDrawingItAloneDoes) {
  constexpr int kWidth = 53;
  const std::uint8_t alphas[] = {0, 255, 1, 254, 128, 127, 255, 0, 64, 200, 255, 3};
  TBitmap32 item(kWidth, 2);
  TBitmap32 backdrop(kWidth + 4, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < kWidth + 4; ++x) {
      const int i = y * kWidth + x;
      if (x < kWidth) item.SetPixel(x, y, Color32(i * 37, i * 11, 255 - i * 5, alphas[i % 12]));
      backdrop.SetPixel(x, y, Color32(i * 13, 90 + i, i * 29, (i % 3) * 120));
    }
  }
  const struct {
    const char* name;
    TRect rect;
  } cases[] = {{"unscaled", {0, 0, kWidth, 2}},
               {"clipped on the left", {-3, 0, kWidth - 3, 2}},
               {"scaled wider", {1, 0, kWidth + 4, 2}}};
  for (const auto& c : cases) {
    for (const int master : {255, 200, 1}) {
      item.DrawMode = TDrawMode::dmBlend;
      item.MasterAlpha = static_cast<std::uint8_t>(master);
      TBitmap32 picture = backdrop;
      DrawItemLayer(picture, item, c.rect);
      for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
          TBitmap32 alone = Filled(1, 1, backdrop.Pixel(x, y));
          if (x >= c.rect.Left && x < c.rect.Right) {
            const int source = (x - c.rect.Left) * kWidth / c.rect.Width();
            DrawItemLayer(alone, Item({item.Pixel(source, y)}, 1, TDrawMode::dmBlend, master),
                          {0, 0, 1, 1});
          }
          ASSERT_EQ(picture.Pixel(x, y), alone.Pixel(0, 0))
              << c.name << ", master " << master << ", at " << x << "," << y;
        }
      }
    }
  }
}

TEST(DrawItemLayerTest, TransparentCopiesEveryPixelButZero) {
  TBitmap32 picture = Filled(4, 1, Rgb(9, 9, 9));
  // Master alpha 0 would hide everything in dmBlend; here it must have no effect. Only the value 0
  // is skipped: opaque black and white with alpha 0 are copied with their alpha unchanged.
  const TBitmap32 item =
      Item({0, 0xFF000000, 0x00FFFFFF, Color32(1, 2, 3, 4)}, 4, TDrawMode::dmTransparent, 0);
  DrawItemLayer(picture, item, {0, 0, 4, 1});
  EXPECT_EQ(PixelsOf(picture),
            (std::vector<TColor32>{Rgb(9, 9, 9), 0xFF000000, 0x00FFFFFF, Color32(1, 2, 3, 4)}));
}

TEST(DrawItemLayerTest, DrawsOnlyWhatLiesInsideThePictureWithoutWrapping) {
  struct Case {
    TRect rect;
    std::vector<TColor32> expected;
  };
  const TColor32 a = Rgb(10, 0, 0), b = Rgb(20, 0, 0), c = Rgb(30, 0, 0), d = Rgb(40, 0, 0);
  const TColor32 k = kOpaqueBlack;
  // Expected pixels are listed row by row for a 3 x 3 picture. In the first case the rectangle
  // starts at (-1, -1), so a, b and c fall outside and d alone lands at (0, 0).
  const Case cases[] = {
      {{-1, -1, 1, 1}, {d, k, k, k, k, k, k, k, k}},
      {{2, 2, 4, 4}, {k, k, k, k, k, k, k, k, a}},
      {{-300, 0, -298, 2}, {k, k, k, k, k, k, k, k, k}},
      {{3, 0, 5, 2}, {k, k, k, k, k, k, k, k, k}},
      {{1, 0, 3, 2}, {k, a, b, k, c, d, k, k, k}},
  };
  const TBitmap32 item = Item({a, b, c, d}, 2, TDrawMode::dmBlend);
  for (const Case& test : cases) {
    TBitmap32 picture = Filled(3, 3, k);
    DrawItemLayer(picture, item, test.rect);
    EXPECT_EQ(PixelsOf(picture), test.expected) << test.rect.Left << "," << test.rect.Top;
  }
}

TEST(DrawItemLayerTest, ScalesByNearestNeighbourIntoALargerOrSmallerRectangle) {
  const TColor32 a = Rgb(10, 0, 0), b = Rgb(20, 0, 0), c = Rgb(30, 0, 0), d = Rgb(40, 0, 0);
  TBitmap32 picture = Filled(4, 4, 0);
  // Twice the size means target column x reads source column x / 2: columns 0 and 1 show a,
  // columns 2 and 3 show b. Rows work the same way.
  DrawItemLayer(picture, Item({a, b, c, d}, 2, TDrawMode::dmTransparent), {0, 0, 4, 4});
  EXPECT_EQ(PixelsOf(picture), (std::vector<TColor32>{a, a, b, b, a, a, b, b,  //
                                                      c, c, d, d, c, c, d, d}));
  TBitmap32 small = Filled(1, 1, 0);
  DrawItemLayer(small, Item({a, b, c, d}, 2, TDrawMode::dmTransparent), {0, 0, 1, 1});
  EXPECT_EQ(small.Pixel(0, 0), a);
}

TEST(DrawItemLayerTest, EmptyImageOrRectangleDrawsNothing) {
  TBitmap32 picture = Filled(2, 2, 7);
  DrawItemLayer(picture, TBitmap32(), {0, 0, 2, 2});
  // Left equals Right and Top equals Bottom, so the rectangle holds no pixel although it lies
  // inside the picture.
  DrawItemLayer(picture, Item({Rgb(1, 1, 1)}, 1, TDrawMode::dmBlend), {1, 1, 1, 1});
  EXPECT_EQ(PixelsOf(picture), std::vector<TColor32>(4, 7));
}

}  // namespace
}  // namespace tarvelin

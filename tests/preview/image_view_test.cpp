// SPDX-License-Identifier: MIT
#include "preview/image_view.h"

#include <gtest/gtest.h>

#include "support/pixels.h"

namespace tarvelin {
namespace {

using testing::BitmapOf;
using testing::Filled;
using testing::Rgb;

// Checks how an image view builds its picture: the backdrop colour first, the base bitmap over it,
// then each visible layer in the order added. The same picture can be asked for whole or as its
// top left corner, and both must agree pixel for pixel. The view keeps its own copy of the base
// bitmap.
TEST(ImageViewTest, ComposesBackdropBaseBitmapAndVisibleLayersInOrder) {
  ImageView view(6, 4, Rgb(1, 1, 1));
  view.SetBitmap(Filled(3, 2, Color32(2, 2, 2, 0)));
  TBitmapLayer& first = view.AddLayer();
  first.Bitmap = Filled(2, 2, Rgb(3, 3, 3));
  first.Bitmap.DrawMode = TDrawMode::dmBlend;
  // Covers x and y from 1 to 2. The base is 3 by 2, so (1, 1) lies over the base and (2, 2) over
  // the bare backdrop.
  first.Location = {1, 1, 3, 3};
  // Added last and as large as the view, so it would cover every pixel checked below if it were
  // drawn.
  TBitmapLayer& hidden = view.AddLayer();
  hidden.Bitmap = Filled(6, 4, Rgb(9, 9, 9));
  hidden.Location = {0, 0, 6, 4};
  hidden.Visible = false;

  TBitmap32 picture;
  view.Compose(picture);
  ASSERT_EQ(picture.Width(), 6);
  ASSERT_EQ(picture.Height(), 4);
  EXPECT_EQ(picture.Pixel(0, 0), Color32(2, 2, 2, 0)) << "base copied with its alpha";
  EXPECT_EQ(picture.Pixel(5, 0), Rgb(1, 1, 1)) << "backdrop right of the base";
  EXPECT_EQ(picture.Pixel(0, 3), Rgb(1, 1, 1)) << "backdrop below the base";
  EXPECT_EQ(picture.Pixel(2, 2) & kRgbMask, 0x030303u) << "layer over backdrop";
  EXPECT_EQ(picture.Pixel(1, 1) & kRgbMask, 0x030303u) << "layer over base";
}

TEST(ImageViewTest, ComposedCornerIsTheTopLeftOfTheWholePicture) {
  ImageView view(7, 5, Rgb(1, 1, 1));
  view.SetBitmap(Filled(4, 3, Color32(2, 2, 2, 0)));
  // Scaled into a rectangle that crosses the corner's edges, so that clipping
  // to the corner must still pick the whole picture's source pixels.
  TBitmapLayer& layer = view.AddLayer();
  layer.Bitmap = BitmapOf(3, {Rgb(10, 0, 0), Color32(20, 0, 0, 128), Rgb(30, 0, 0), Rgb(40, 0, 0),
                              Color32(0, 0, 0, 0), Rgb(60, 0, 0)});
  layer.Bitmap.DrawMode = TDrawMode::dmBlend;
  layer.Bitmap.MasterAlpha = 200;
  // Stretches 3 by 2 pixels to 7 by 4, beginning left of the view and ending beyond the 4 by 3
  // corner on the right and below.
  layer.Location = {-1, 1, 6, 5};

  TBitmap32 whole;
  view.Compose(whole);
  TBitmap32 corner;
  view.ComposeCorner(corner, 4, 3);
  ASSERT_EQ(corner.Width(), 4);
  ASSERT_EQ(corner.Height(), 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(corner.Pixel(x, y), whole.Pixel(x, y)) << x << "," << y;
  }
}

TEST(ImageViewTest, SetBitmapCopies) {
  ImageView view(2, 2, 0);
  TBitmap32 given = Filled(2, 2, 5);
  view.SetBitmap(given);
  // Changes the caller's bitmap after the call; the view must still hold 5.
  given.Clear(6);
  EXPECT_EQ(view.Bitmap().Pixel(1, 1), 5u);
}

}  // namespace
}  // namespace tarvelin

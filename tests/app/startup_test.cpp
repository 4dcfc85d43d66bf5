// SPDX-License-Identifier: MIT
// What travels inside the program, and the window's start and end.
#include "app/startup/body_images.h"
#include "window_fixture.h"

namespace tarvelin::testing {
namespace {

TEST(StartupTest, BuiltInBodyImagesAreFourDistinctFramesOfTheBodySize) {
  const TBitmap32List bodies = LoadBodyImages();
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    EXPECT_EQ(bodies[i].Width(), kBodyWidth) << i;
    EXPECT_EQ(bodies[i].Height(), kBodyHeight) << i;
    EXPECT_EQ(bodies[i].Pixel(0, 0), kOpaqueBlack) << i;
    // Compares each image with those before it, so every pair is checked once: six comparisons for
    // four images.
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_NE(PixelsOf(bodies[i]), PixelsOf(bodies[j])) << i << " and " << j;
    }
  }
}

using StartedWindowTest = WindowTest;

TEST_F(StartedWindowTest, MenuItemsAndWindowCarryTheirPictures) {
  TForm1& f = Start();
  // A null icon means that no picture was set or that it could not be loaded.
  EXPECT_FALSE(f.mnOpen->icon().isNull());
  EXPECT_FALSE(f.mnSave->icon().isNull());
  EXPECT_FALSE(QApplication::windowIcon().isNull());
}

TEST_F(StartedWindowTest, ClosingTheWindowIsNeverRefused) {
  TForm1& f = Start();
  // close() returns false when the window's close handler ignores the event, for instance to ask
  // about unsaved work.
  EXPECT_TRUE(f.close());
  EXPECT_FALSE(f.isVisible());
}

}  // namespace
}  // namespace tarvelin::testing

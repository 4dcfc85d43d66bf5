// SPDX-License-Identifier: MIT
#include "image/bitmap32.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

#include "base/error.h"
#include "support/pixels.h"

namespace tarvelin {
namespace {

using testing::BitmapOf;
using testing::Filled;
using testing::PixelsOf;

// Checks how a bitmap's size, pixels, drawing properties and spare bytes behave when it is copied,
// moved, resized, filled or drawn on. WithProperties sets three properties to values a new bitmap
// does not have, so a test can tell kept properties from reset ones. The later tests cover the
// limits: sizes too large or negative, and rectangles that reach past the edges.
TBitmap32 WithProperties(TBitmap32 bitmap) {
  bitmap.DrawMode = TDrawMode::dmTransparent;
  bitmap.MasterAlpha = 77;
  bitmap.OuterColor = 0x12345678;
  return bitmap;
}

TEST(TBitmap32Test, CopyCarriesSizePixelsAndDrawingProperties) {
  const TBitmap32 original = WithProperties(BitmapOf(2, {1, 2, 3, 4}));
  TBitmap32 copy;
  copy = original;
  EXPECT_EQ(copy.Width(), 2);
  EXPECT_EQ(copy.Height(), 2);
  EXPECT_EQ(PixelsOf(copy), PixelsOf(original));
  EXPECT_EQ(copy.DrawMode, TDrawMode::dmTransparent);
  EXPECT_EQ(copy.MasterAlpha, 77);
  EXPECT_EQ(copy.OuterColor, 0x12345678u);
}

// Only the size and pixels come from the source: the target shrinks from 5x5 to 3x1 but keeps the
// properties set on it before.
TEST(TBitmap32Test, TakePixelsKeepsTheDrawingProperties) {
  TBitmap32 target = WithProperties(Filled(5, 5, 9));
  target.TakePixels(BitmapOf(3, {7, 8, 9}));
  EXPECT_EQ(target.Width(), 3);
  EXPECT_EQ(target.Height(), 1);
  EXPECT_EQ(PixelsOf(target), (std::vector<TColor32>{7, 8, 9}));
  EXPECT_EQ(target.DrawMode, TDrawMode::dmTransparent);
  EXPECT_EQ(target.MasterAlpha, 77);
  EXPECT_EQ(target.OuterColor, 0x12345678u);
}

TEST(TBitmap32Test, NewBitmapCopiesOpaquely) {
  const TBitmap32 bitmap;
  EXPECT_EQ(bitmap.DrawMode, TDrawMode::dmOpaque);
  EXPECT_EQ(bitmap.MasterAlpha, 255);
  EXPECT_EQ(bitmap.OuterColor, 0u);
  EXPECT_TRUE(bitmap.Empty());
}

// The limit is on the product of the sides: 16384 x 16384 (2^28 pixels) passes and one more column
// fails, yet a side of INT32_MAX passes when the other is 0. The larger cases would overflow a
// 32-bit product. A refused SetSize must leave the old size and pixels in place.
TEST(TBitmap32Test, OversizedImageIsRefusedAndLeavesTheBitmapAsItWas) {
  TBitmap32 bitmap = Filled(2, 2, 5);
  struct Case {
    int width;
    int height;
  };
  for (const Case c : {Case{16385, 16384}, Case{INT32_MAX, INT32_MAX}, Case{INT32_MAX, 2}}) {
    EXPECT_THROW(bitmap.SetSize(c.width, c.height), Error) << c.width << "x" << c.height;
    EXPECT_EQ(PixelsOf(bitmap), std::vector<TColor32>(4, 5));
  }
  EXPECT_NO_THROW(CheckImageSize(16384, 16384));
  EXPECT_NO_THROW(CheckImageSize(INT32_MAX, 0));
}

TEST(TBitmap32Test, SpareBytesFollowThePixelsUntilTheSizeChanges) {
  struct Case {
    int width;
    int height;
    std::size_t spare;
  };
  // The second is large enough to come from huge pages.
  for (const Case c : {Case{3, 2, 5}, Case{1024, 512, 3}, Case{2, 2, 0}}) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " + " << c.spare);
    TBitmap32 bitmap = TBitmap32::WithSpareBytes(c.width, c.height, c.spare);
    // For 3 x 2 with 5 spare bytes this is 24, so the storage spans 29 bytes, the spare ones after
    // the last pixel.
    const std::size_t pixel_bytes = bitmap.PixelCount() * sizeof(TColor32);
    ASSERT_EQ(bitmap.Width(), c.width);
    ASSERT_EQ(bitmap.Height(), c.height);
    const std::span<std::uint8_t> storage = bitmap.Storage();
    ASSERT_EQ(storage.size(), pixel_bytes + c.spare);
    EXPECT_EQ(storage.data(), reinterpret_cast<std::uint8_t*>(bitmap.Bits()));
    // Every byte is there to write (the sanitizer build checks the last one).
    std::fill(storage.begin(), storage.end(), 0xAB);
    EXPECT_EQ(bitmap.Pixel(c.width - 1, c.height - 1), 0xABABABABu);

    // A move hands on the spare bytes, but a copy holds the pixels alone, so code that relies on
    // spare room must move the bitmap.
    TBitmap32 moved = std::move(bitmap);
    EXPECT_EQ(moved.Storage().size(), pixel_bytes + c.spare);
    TBitmap32 copy = moved;
    EXPECT_EQ(copy.Storage().size(), pixel_bytes) << "copies leave the spare bytes behind";
    EXPECT_EQ(PixelsOf(copy), PixelsOf(moved));
    moved.SetSize(c.width, c.height);
    EXPECT_EQ(moved.Storage().size(), pixel_bytes + c.spare) << "the same size keeps the buffer";
    moved.SetSize(1, 1);
    EXPECT_EQ(moved.Storage().size(), sizeof(TColor32));
  }
}

TEST(TBitmap32Test, SpareBytesBeyondAnyMemoryAreRefused) {
  // The 16 pixel bytes plus SIZE_MAX - 3 would wrap round to 12, so the sum has to be checked
  // before anything is allocated.
  EXPECT_THROW(TBitmap32::WithSpareBytes(2, 2, SIZE_MAX - 3), Error);
  EXPECT_THROW(TBitmap32::WithSpareBytes(16385, 16384, 0), Error);
}

TEST(TBitmap32Test, NegativeSizesCountAsZero) {
  TBitmap32 bitmap(-4, 7);
  EXPECT_TRUE(bitmap.Empty());
  EXPECT_EQ(bitmap.Width(), 0);
}

TEST(TBitmap32Test, FillRectAndDrawClipToTheBitmap) {
  TBitmap32 bitmap = Filled(3, 3, 0);
  // The right and bottom edges are exclusive: columns -5 to 1 and rows 2 to 9 clip to the first
  // two pixels of the last row.
  bitmap.FillRect(-5, 2, 2, 10, 1);
  // Of the 2 x 2 source only the lower left pixel, an 8, falls inside, at column 2 of row 0.
  bitmap.Draw(2, -1, BitmapOf(2, {7, 7, 8, 8}));
  EXPECT_EQ(PixelsOf(bitmap), (std::vector<TColor32>{0, 0, 8,  //
                                                     0, 0, 0,  //
                                                     1, 1, 0}));
  bitmap.Draw(-10, -10, BitmapOf(1, {9}));
  bitmap.Draw(3, 0, BitmapOf(1, {9}));
  EXPECT_EQ(bitmap.Pixel(2, 0), 8u) << "draws outside the bitmap change nothing";
}

}  // namespace
}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "files/png/png_writer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/error.h"
#include "support/libpng_read.h"
#include "support/pixels.h"
#include "support/skip_on_windows.h"
#include "support/temp_dir.h"
#include "support/write_in_child.h"

namespace tarvelin {
namespace {

using testing::BitmapOf;
using testing::ReadFile;
using testing::ReadPngWithLibpng;
using testing::TempDir;

// Every alpha from 0 to 255 on distinct colours, over an odd width.
TBitmap32 AlphaRamp() {
  // The 258 pixels run through all 256 alphas and then start again with 0 and 1. Red equals alpha,
  // green falls as it rises, and blue wraps at 256: pixel 40 is (40, 215, 24) with alpha 40.
  // Swapped or shifted channels therefore show up.
  TBitmap32 bitmap(3, 86);
  for (int i = 0; i < 3 * 86; ++i) {
    const auto v = static_cast<std::uint8_t>(i);
    bitmap.Bits()[i] = Color32(v, static_cast<std::uint8_t>(255 - v),
                               static_cast<std::uint8_t>(v * 7), static_cast<std::uint8_t>(i));
  }
  return bitmap;
}

// Without alpha the colours must come back as they were, made opaque and not blended with a
// background, even where alpha was 0.
TEST(EncodePngTest, LibpngReadsBackTheColoursWithOrWithoutAlpha) {
  const TBitmap32 bitmap = AlphaRamp();
  for (const PngChannels channels : {PngChannels::kRgb, PngChannels::kRgba}) {
    const bool rgba = channels == PngChannels::kRgba;
    SCOPED_TRACE(rgba ? "RGBA" : "RGB");
    const auto read = ReadPngWithLibpng(EncodePng(bitmap, channels));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->has_alpha, rgba);
    // The sizes are asserted before the loop, which indexes the read pixels by the count of the
    // source bitmap.
    ASSERT_EQ(read->pixels.Width(), 3);
    ASSERT_EQ(read->pixels.Height(), 86);
    for (std::size_t i = 0; i < bitmap.PixelCount(); ++i) {
      const TColor32 p = bitmap.Bits()[i];
      ASSERT_EQ(read->pixels.Bits()[i], rgba ? p : MakeOpaque(p)) << "pixel " << i;
    }
  }
}

TEST(EncodePngTest, RefusesAnEmptyBitmap) {
  EXPECT_THROW(
      {
        try {
          // The inner catch checks the text and throws the error on, since EXPECT_THROW checks
          // only its type and needs to see it leave the block.
          EncodePng(TBitmap32(), PngChannels::kRgb);
        } catch (const Error& error) {
          EXPECT_STREQ(error.what(), "Cannot write an empty image as PNG");
          throw;
        }
      },
      Error);
}

TEST(WritePngFileTest, FailedWritesLeaveTheOldFileAndNoTemporary) {
  TARVELIN_SKIP_ON_WINDOWS("needs a child process as another user and a file size limit (fork)");
  const std::vector<std::uint8_t> old_bytes(100, 0x5A);
  struct Case {
    const char* name;
    std::filesystem::perms old_mode;
    // Makes the write fail partway, in place of a disk that is really full.
    bool limit_file_size;
    const char* message;  // after the path, or whole when it names no file
  };
  const Case cases[] = {
      {"read-only file",
       std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
           std::filesystem::perms::others_read,
       false, "Permission denied"},
      {"full disk", std::filesystem::perms::all, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    // The child runs as another user and must be able to create files in this folder. The
    // read-only case then fails because of the old file's mode and not the folder's.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    const std::string path = dir.File("item.png");
    testing::WriteFile(path, old_bytes);
    // Set only after the old bytes are written, as the mode of the first case takes away the right
    // to write.
    std::filesystem::permissions(path, c.old_mode);
    // Big enough to pass the child's 4096-byte file size limit.
    TBitmap32 noise(200, 200);
    // The multiplier scatters the values of neighbouring pixels, so that they deflate badly. An
    // image of one colour could shrink to less than the limit, and the write would then succeed.
    for (std::size_t i = 0; i < noise.PixelCount(); ++i) {
      noise.Bits()[i] = static_cast<TColor32>(i * 2654435761u);
    }
    const std::string message = testing::WriteInChild(
        [&] { WritePngFile(noise, path, PngChannels::kRgba); }, c.limit_file_size);
    EXPECT_EQ(message, *c.message == '\0' ? std::string("Stream write error")
                                          : "Cannot create file \"" + path + "\". " + c.message);
    // The old file must be whole, neither cut short nor partly overwritten, and the next check
    // finds any temporary file left beside it.
    EXPECT_EQ(ReadFile(path), old_bytes);
    EXPECT_EQ(testing::NamesIn(dir.path()), std::set<std::string>{"item.png"});
  }
}

// Comparing with EncodePng byte for byte lets the checks on its output above hold for files too.
// It relies on equal bitmaps encoding to equal bytes.
TEST(WritePngFileTest, WritesTheEncodedBytes) {
  TempDir dir;
  const std::string path = dir.File("out.png");
  WritePngFile(AlphaRamp(), path, PngChannels::kRgb);
  EXPECT_EQ(ReadFile(path), EncodePng(AlphaRamp(), PngChannels::kRgb));
}

}  // namespace
}  // namespace tarvelin

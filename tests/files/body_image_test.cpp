// SPDX-License-Identifier: MIT
#include "files/body_image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/error.h"

namespace tarvelin {
namespace {

// Checks the pictures kept under assets and the codec for the body format, which is a
// little-endian width and height of four bytes each, followed by four bytes for each pixel. The
// body files are tested first as raw bytes and then through DecodeBodyImage. Small made-up
// buffers, well formed and malformed, exercise the codec itself. The menu bitmaps and the icon are
// checked from their bytes alone, without a decoder.
constexpr int kBodyWidth = 260;
constexpr int kBodyHeight = 237;
// The box that every figure must keep to, inclusive, so that items line up.
constexpr int kFigureLeft = 41;
constexpr int kFigureRight = 138;
constexpr int kFigureTop = 54;
constexpr int kFigureBottom = 221;

// A file that cannot be opened gives an empty vector, not an error, so the callers assert the size
// before indexing.
std::vector<std::uint8_t> ReadSourceFile(const std::string& relative_path) {
  std::ifstream in(std::string(TARVELIN_SOURCE_DIR) + "/" + relative_path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t Uint32At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  // Bytes widen to int before a shift. The top byte is made unsigned first, because 0x80 << 24
  // does not fit in an int.
  return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
         (std::uint32_t{bytes[at + 3]} << 24);
}

std::uint32_t BigEndianUint32At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) |
         bytes[at + 3];
}

bool InsideFigureBox(int x, int y) {
  return x >= kFigureLeft && x <= kFigureRight && y >= kFigureTop && y <= kFigureBottom;
}

const char* const kBodyFiles[] = {
    "assets/bodies/man.body",
    "assets/bodies/woman.body",
    "assets/bodies/elf.body",
    "assets/bodies/elf_woman.body",
};

class BodyFileTest : public testing::TestWithParam<const char*> {};

TEST_P(BodyFileTest, HeaderStatesTheFrameAndTheFileHoldsExactlyItsPixels) {
  const auto bytes = ReadSourceFile(GetParam());
  // 8 + 260 * 237 * 4 = 246488 bytes.
  ASSERT_EQ(bytes.size(), 8u + kBodyWidth * kBodyHeight * 4u);
  EXPECT_EQ(Uint32At(bytes, 0), std::uint32_t{kBodyWidth});
  EXPECT_EQ(Uint32At(bytes, 4), std::uint32_t{kBodyHeight});
}

TEST_P(BodyFileTest, OpaqueGreyFigureOnBlackInsideItsBox) {
  const TBitmap32 body = DecodeBodyImage(ReadSourceFile(GetParam()));
  ASSERT_EQ(body.Width(), kBodyWidth);
  ASSERT_EQ(body.Height(), kBodyHeight);
  // Counts pixels in the box that are not black. The box is 98 by 168, or 16464 pixels, so the
  // count has to exceed 4116.
  int figure_pixels = 0;
  for (int y = 0; y < kBodyHeight; ++y) {
    for (int x = 0; x < kBodyWidth; ++x) {
      const TColor32 c = body.Pixel(x, y);
      // ASSERT ends the test at the first bad pixel; EXPECT could report up to 61620 of them.
      ASSERT_EQ(AlphaOf(c), 255) << x << "," << y;
      ASSERT_TRUE(RedOf(c) == GreenOf(c) && GreenOf(c) == BlueOf(c)) << x << "," << y;
      if (!InsideFigureBox(x, y)) {
        ASSERT_EQ(c, kOpaqueBlack) << x << "," << y;
      } else if (c != kOpaqueBlack) {
        ++figure_pixels;
      }
    }
  }
  // A standing figure covers a good part of its box; a blank or a speck would not.
  EXPECT_GT(figure_pixels, (kFigureRight - kFigureLeft + 1) * (kFigureBottom - kFigureTop + 1) / 4);
}

INSTANTIATE_TEST_SUITE_P(Bodies, BodyFileTest, testing::ValuesIn(kBodyFiles));

TEST(BodyFiles, FourDifferentFigures) {
  for (std::size_t i = 0; i < std::size(kBodyFiles); ++i) {
    for (std::size_t j = i + 1; j < std::size(kBodyFiles); ++j) {
      // Two missing files would both read as empty, compare equal and fail here.
      EXPECT_NE(ReadSourceFile(kBodyFiles[i]), ReadSourceFile(kBodyFiles[j]))
          << kBodyFiles[i] << " and " << kBodyFiles[j];
    }
  }
}

TEST(BodyImage, EncodeThenDecodeKeepsEveryChannelInPlace) {
  TBitmap32 bitmap(3, 2);
  for (int i = 0; i < 6; ++i) {
    // Each channel starts from its own base, so no two bytes of a pixel match and a swapped
    // channel shows.
    bitmap.Bits()[i] = Color32(0x10 + i, 0x20 + i, 0x30 + i, 0x40 + i);
  }
  const auto bytes = EncodeBodyImage(bitmap);
  // Blue comes first in the file: the colour 0x10, 0x20, 0x30 with alpha 0x40 is stored as 30 20
  // 10 40.
  const std::vector<std::uint8_t> first_pixel = {0x30, 0x20, 0x10, 0x40};
  ASSERT_EQ(bytes.size(), 8u + 6 * 4);
  EXPECT_EQ(Uint32At(bytes, 0), 3u);
  EXPECT_EQ(Uint32At(bytes, 4), 2u);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 8, bytes.begin() + 12), first_pixel);

  const TBitmap32 decoded = DecodeBodyImage(bytes);
  ASSERT_EQ(decoded.Width(), 3);
  ASSERT_EQ(decoded.Height(), 2);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(decoded.Bits()[i], bitmap.Bits()[i]) << i;
}

struct BadBody {
  const char* what;
  std::vector<std::uint8_t> bytes;
};

// A header of width x height followed by pixel_bytes zero bytes.
std::vector<std::uint8_t> Body(std::uint32_t width, std::uint32_t height, std::size_t pixel_bytes) {
  std::vector<std::uint8_t> bytes(8);
  for (int i = 0; i < 4; ++i) {
    // Lowest byte first: a width of 0x10000 becomes 0, 0, 1, 0.
    bytes[i] = static_cast<std::uint8_t>(width >> (8 * i));
    bytes[4 + i] = static_cast<std::uint8_t>(height >> (8 * i));
  }
  bytes.resize(8 + pixel_bytes);
  return bytes;
}

TEST(BodyImage, ShortOrLyingBuffersRaise) {
  // A 2 x 2 body needs 16 pixel bytes, so 15 and 17 miss by one on either side. 0x10000 * 0x10000
  // is 2^32, which is 0 in 32 bits and would then match the absent pixels; the size check needs
  // wider arithmetic.
  const BadBody cases[] = {
      {"empty", {}},
      {"header cut short", {2, 0, 0, 0, 2, 0, 0}},
      {"pixels cut short", Body(2, 2, 15)},
      {"bytes beyond the pixels", Body(2, 2, 17)},
      {"pixels without a size", Body(0, 0, 4)},
      {"size beyond any buffer", Body(0xFFFFFFFF, 0xFFFFFFFF, 16)},
      {"product wraps in 32 bits", Body(0x10000, 0x10000, 0)},
  };
  for (const auto& c : cases) {
    EXPECT_THROW(DecodeBodyImage(c.bytes), Error) << c.what;
  }
}

class MenuPictureTest : public testing::TestWithParam<const char*> {};

TEST_P(MenuPictureTest, CompleteSixteenSquare24BitBmpOnWhite) {
  const auto bytes = ReadSourceFile(GetParam());
  // 54 header bytes plus 16 rows of 48; 16 pixels of three bytes need no padding.
  ASSERT_EQ(bytes.size(), 822u);
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  EXPECT_EQ(Uint32At(bytes, 2), 822u);
  EXPECT_EQ(Uint32At(bytes, 10), 54u);
  EXPECT_EQ(Uint32At(bytes, 14), 40u);
  EXPECT_EQ(Uint32At(bytes, 18), 16u);
  EXPECT_EQ(Uint32At(bytes, 22), 16u);  // positive: rows bottom-up
  EXPECT_EQ(bytes[28] | (bytes[29] << 8), 24);
  EXPECT_EQ(Uint32At(bytes, 30), 0u);
  // The top-left pixel is the last row's first; it is ground, not picture.
  const std::size_t top_left = 54 + 15 * 48;
  // Row 15 starts at 54 + 720 = 774, because the rows are stored bottom-up.
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + top_left, bytes.begin() + top_left + 3),
            std::vector<std::uint8_t>(3, 255));
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuPictureTest,
                         testing::Values("assets/menu/open.bmp", "assets/menu/save.bmp"));

TEST(AppIcon, SixtyFourSquareRgbPngWithoutAlpha) {
  const auto bytes = ReadSourceFile("assets/icon/tarvelin.png");
  // The 8-byte signature and the complete 25-byte IHDR chunk, which covers the offsets read below.
  ASSERT_GE(bytes.size(), 33u);
  EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
  EXPECT_EQ(BigEndianUint32At(bytes, 16), 64u);
  EXPECT_EQ(BigEndianUint32At(bytes, 20), 64u);
  EXPECT_EQ(bytes[24], 8);  // bit depth
  EXPECT_EQ(bytes[25], 2);  // colour type: RGB, no alpha
}

}  // namespace
}  // namespace tarvelin

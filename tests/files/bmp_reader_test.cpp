// SPDX-License-Identifier: MIT
#include "files/bmp/bmp_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "base/error.h"
#include "files/bmp_fixture.h"
#include "support/pixels.h"

namespace tarvelin {
namespace {

using testing::BmpBytes;
using testing::BmpLayout;
using testing::LeBytes;
using testing::PixelsOf;
using testing::Rgb;

constexpr TColor32 kBlack = kOpaqueBlack;

// Returns the message of the Error that decoding raises, or "decoded" when there is none, so that
// a file accepted by mistake fails the comparison with a readable text. Other exceptions, such as
// a failed allocation, are not caught and fail the test.
std::string DecodeError(const std::vector<std::uint8_t>& file) {
  try {
    DecodeBmp(file);
  } catch (const Error& error) {
    return error.what();
  }
  return "decoded";
}

// Takes the file by value, so the caller's bytes stay whole. The size must not exceed the file's,
// since resize would then add zeros instead of cutting.
std::vector<std::uint8_t> Prefix(std::vector<std::uint8_t> file, std::size_t size) {
  file.resize(size);
  return file;
}

// The file with the largest pixel-array offset there is.
std::vector<std::uint8_t> PixelOffsetPastTheEnd(std::vector<std::uint8_t> file) {
  // The offset field follows the two letters, the file size and four reserved bytes, so it takes
  // bytes 10 to 13.
  std::fill(file.begin() + 10, file.begin() + 14, 0xFF);
  return file;
}

// Blue, green, red and a fourth byte for each palette colour.
std::vector<std::uint8_t> Palette(std::initializer_list<TColor32> colours) {
  std::vector<std::uint8_t> bytes;
  // The fourth byte is zero, yet the tests expect opaque colours: it must not be taken as alpha.
  for (TColor32 c : colours) bytes.insert(bytes.end(), {BlueOf(c), GreenOf(c), RedOf(c), 0});
  return bytes;
}

TEST(DecodeBmp, Plain32KeepsTheFourthByteAsAlphaAndFollowsTheHeightsSign) {
  // Each row is one pixel of blue, green, red and alpha, so the first becomes Color32(3, 2, 1, 0).
  // An alpha of 0 must survive and not be turned into 255.
  const std::vector<std::uint8_t> rows = {1, 2, 3, 0, 4, 5, 6, 255};
  const TBitmap32 top_down =
      DecodeBmp(BmpBytes({.width = 1, .height = -2, .bit_count = 32, .pixels = rows}));
  EXPECT_EQ(PixelsOf(top_down),
            (std::vector<TColor32>{Color32(3, 2, 1, 0), Color32(6, 5, 4, 255)}));
  // The same bytes with a positive height are stored bottom row first, so the two pixels change
  // places.
  const TBitmap32 bottom_up =
      DecodeBmp(BmpBytes({.width = 1, .height = 2, .bit_count = 32, .pixels = rows}));
  EXPECT_EQ(PixelsOf(bottom_up),
            (std::vector<TColor32>{Color32(6, 5, 4, 255), Color32(3, 2, 1, 0)}));
  // The plain path looks at planes, bits and compression only, whatever the header's
  // size says: none known, an OS/2 one, or one past the end of the file.
  for (const std::uint32_t header_size : {66u, 0u, 12u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(header_size);
    std::vector<std::uint8_t> file =
        BmpBytes({.width = 1, .height = -2, .bit_count = 32, .pixels = rows});
    // The size is overwritten in the finished file because BmpBytes lays out the header by it.
    // This way the pixels stay at offset 54, where the offset field points.
    std::copy_n(LeBytes({header_size}).begin(), 4, file.begin() + 14);
    EXPECT_EQ(PixelsOf(DecodeBmp(file)), PixelsOf(top_down));
  }
}

TEST(DecodeBmp, ImagesWithoutPixelsAreEmpty) {
  // A plain 32-bit image with a negative width is empty, whereas at 24 bits it is an error (see
  // Failures). INT_MIN has no positive counterpart in an int, so with a width of 0 the height must
  // do no harm.
  for (const BmpLayout& layout : {BmpLayout{.width = -5, .height = 2, .bit_count = 32},
                                  BmpLayout{.width = 3, .height = 0, .bit_count = 32},
                                  BmpLayout{.width = 0, .height = INT_MIN, .bit_count = 32},
                                  BmpLayout{.width = 3, .height = 0, .bit_count = 24}}) {
    const TBitmap32 image = DecodeBmp(BmpBytes(layout));
    EXPECT_EQ(image.Width(), 0);
    EXPECT_EQ(image.Height(), 0);
  }
}

TEST(DecodeBmp, Rgb24IsOpaqueWithPaddedRows) {
  // Two rows of one pixel, each padded to four bytes, bottom row first.
  const TBitmap32 image =
      DecodeBmp(BmpBytes({.width = 1, .height = 2, .pixels = {10, 20, 30, 0, 40, 50, 60, 0}}));
  // The second stored row, 40, 50, 60, is blue, green, red and comes out on top as Rgb(60, 50,
  // 40).
  EXPECT_EQ(PixelsOf(image), (std::vector<TColor32>{Rgb(60, 50, 40), Rgb(30, 20, 10)}));
}

TEST(DecodeBmp, PixelsMissingFromAShortFileAreOpaqueBlack) {
  // Three pixels a row; the file ends inside the second pixel of the first row.
  const TBitmap32 image =
      DecodeBmp(BmpBytes({.width = 3, .height = -2, .pixels = {10, 20, 30, 40, 50}}));
  // The second pixel has two of its three bytes, 40 and 50, and turns black as a whole instead of
  // keeping a partial colour. The second row is missing altogether.
  EXPECT_EQ(PixelsOf(image),
            (std::vector<TColor32>{Rgb(30, 20, 10), kBlack, kBlack, kBlack, kBlack, kBlack}));
  // With no pixel bytes in reach the image still has its full size, all black. Plain 32-bit files
  // are stricter and raise a read error in the same situation.
  const TBitmap32 past_end = DecodeBmp(PixelOffsetPastTheEnd(BmpBytes({.width = 2})));
  EXPECT_EQ(PixelsOf(past_end), (std::vector<TColor32>{kBlack, kBlack}));
}

TEST(DecodeBmp, SixteenBitsDefaultToFiveFiveFive) {
  // White, pure red, and the lowest green step; bit 15 is ignored.
  const TBitmap32 image =
      DecodeBmp(BmpBytes({.width = 3,
                          .height = -1,
                          .bit_count = 16,
                          .pixels = {0xFF, 0xFF, 0x00, 0x7C, 0x20, 0x00, 0, 0}}));
  // The words are little-endian: 0xFFFF, 0x7C00 and 0x0020. Green 1 of 31 widens to 1 << 3 | 1 >>
  // 2 = 8, and the last two bytes only pad the row from six bytes to eight.
  EXPECT_EQ(PixelsOf(image),
            (std::vector<TColor32>{Rgb(255, 255, 255), Rgb(255, 0, 0), Rgb(0, 8, 0)}));
}

TEST(DecodeBmp, BitFieldsComeFromTheMasksAfterOrInsideTheHeader) {
  // 5-6-5 after a 40-byte header: the largest green is 255, one step of red 8.
  const TBitmap32 rgb565 = DecodeBmp(BmpBytes({.width = 2,
                                               .height = 1,
                                               .bit_count = 16,
                                               .compression = 3,
                                               .between = LeBytes({0xF800, 0x07E0, 0x001F}),
                                               .pixels = {0xE0, 0x07, 0x00, 0x08}}));
  // 0x07E0 sets all six green bits, which must widen to 255 and not stop at 63 << 2 = 252. 0x0800
  // is red 1 of 31, which gives 8.
  EXPECT_EQ(PixelsOf(rgb565), (std::vector<TColor32>{Rgb(0, 255, 0), Rgb(8, 0, 0)}));
  // Red in the lowest byte, blue in the highest, inside a V5 header; the alpha mask is ignored.
  const TBitmap32 v5 =
      DecodeBmp(BmpBytes({.width = 1,
                          .height = 1,
                          .bit_count = 32,
                          .compression = 3,
                          .header_size = 124,
                          .header_tail = LeBytes({0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000}),
                          .pixels = {10, 20, 30, 0}}));
  // The fourth byte is 0 and the header has a mask for alpha, yet the pixel must come out opaque.
  EXPECT_EQ(PixelsOf(v5), (std::vector<TColor32>{Rgb(10, 20, 30)}));
}

// Every 16-bit value once, in an image large enough for the decoder to take a
// table of all colours, against the widening of each channel by its own bits.
TEST(DecodeBmp, EverySixteenBitValueOfALargeImage) {
  std::vector<std::uint8_t> values;
  for (std::uint32_t v = 0; v < 65536; ++v)
    values.insert(values.end(), {std::uint8_t(v), std::uint8_t(v >> 8)});
  // Repeats a channel's top bits below it, so that both ends of the range are met: five bits of 31
  // give 248 | 7 = 255, six bits of 63 give 252 | 3 = 255, and 0 stays 0.
  const auto widen = [](std::uint32_t channel, int bits) {
    return static_cast<int>(bits == 5 ? (channel << 3 | channel >> 2)
                                      : (channel << 2 | channel >> 4));
  };
  std::vector<TColor32> expected_555;
  std::vector<TColor32> expected_565;
  for (std::uint32_t v = 0; v < 65536; ++v) {
    // The masks drop bit 15, so v and v + 32768 expect the same colour.
    expected_555.push_back(Rgb(widen(v >> 10 & 31, 5), widen(v >> 5 & 31, 5), widen(v & 31, 5)));
    expected_565.push_back(Rgb(widen(v >> 11, 5), widen(v >> 5 & 63, 6), widen(v & 31, 5)));
  }
  // 256 * 256 pixels hold each value once. Rows of 512 bytes need no padding, and the negative
  // height keeps the pixels in the order of the values, so position v in the result belongs to
  // value v.
  EXPECT_EQ(PixelsOf(DecodeBmp(
                BmpBytes({.width = 256, .height = -256, .bit_count = 16, .pixels = values}))),
            expected_555);
  EXPECT_EQ(PixelsOf(DecodeBmp(BmpBytes({.width = 256,
                                         .height = -256,
                                         .bit_count = 16,
                                         .compression = 3,
                                         .between = LeBytes({0xF800, 0x07E0, 0x001F}),
                                         .pixels = values}))),
            expected_565);
}

TEST(DecodeBmp, IndexedPixelsTakeThePaletteColours) {
  const std::vector<std::uint8_t> palette = Palette({Rgb(1, 2, 3), Rgb(4, 5, 6), Rgb(7, 8, 9)});
  struct Case {
    int bit_count;
    std::vector<std::uint8_t> row;  // indices 0, 1, 2, 1 packed from the high bits
  };
  // The high bits come first: 0b00011001 splits into 00, 01, 10, 01, and the bytes 0x01, 0x21 into
  // 0, 1, 2, 1.
  for (const Case& c : {Case{2, {0b00011001}}, Case{4, {0x01, 0x21}}, Case{8, {0, 1, 2, 1}}}) {
    SCOPED_TRACE(c.bit_count);
    std::vector<std::uint8_t> row = c.row;
    // Rows are padded to four bytes; the 2-bit row fills only one of them and the 4-bit row two.
    row.resize(4);
    const TBitmap32 image = DecodeBmp(BmpBytes({.width = 4,
                                                .height = 1,
                                                .bit_count = c.bit_count,
                                                .colours_used = 3,
                                                .between = palette,
                                                .pixels = row}));
    EXPECT_EQ(PixelsOf(image),
              (std::vector<TColor32>{Rgb(1, 2, 3), Rgb(4, 5, 6), Rgb(7, 8, 9), Rgb(4, 5, 6)}));
  }
  // A colours-used field of 0 stands for the full 2^1 = 2 colours. The third stored colour is
  // passed over because the pixels are found by the offset field, not by where the palette ends.
  const TBitmap32 one_bit = DecodeBmp(BmpBytes({.width = 3,
                                                .height = 1,
                                                .bit_count = 1,
                                                .between = palette,
                                                .pixels = {0b10100000, 0, 0, 0}}));
  EXPECT_EQ(PixelsOf(one_bit), (std::vector<TColor32>{Rgb(4, 5, 6), Rgb(1, 2, 3), Rgb(4, 5, 6)}));
}

TEST(DecodeBmp, IndicesPastAShortenedPaletteAreOpaqueBlack) {
  // The colours-used field keeps two of the three stored colours.
  const TBitmap32 image =
      DecodeBmp(BmpBytes({.width = 3,
                          .height = 1,
                          .bit_count = 8,
                          .colours_used = 2,
                          .between = Palette({Rgb(1, 2, 3), Rgb(4, 5, 6), Rgb(7, 8, 9)}),
                          .pixels = {0, 2, 255, 0}}));
  // Index 2 has a colour stored in the file but lies past the two that count, so it is black just
  // like 255.
  EXPECT_EQ(PixelsOf(image), (std::vector<TColor32>{Rgb(1, 2, 3), kBlack, kBlack}));
  // A colours-used field of 4 billion still means at most 2^bits colours.
  const TBitmap32 huge_count = DecodeBmp(BmpBytes({.width = 1,
                                                   .height = 1,
                                                   .bit_count = 1,
                                                   .colours_used = 0xFFFFFFFF,
                                                   .between = Palette({Rgb(1, 2, 3), Rgb(4, 5, 6)}),
                                                   .pixels = {0x80, 0, 0, 0}}));
  // 0x80 has its highest bit set, so the one pixel has index 1, the second colour.
  EXPECT_EQ(PixelsOf(huge_count), (std::vector<TColor32>{Rgb(4, 5, 6)}));
}

TEST(DecodeBmp, Os2CoreHeaderHasThreeBytePaletteEntries) {
  // The core header is 12 bytes with 16-bit fields: width 2, height 1, one plane, one bit. The
  // pixels start at 14 + 12 + 2 * 3 = 32; entries read as four bytes would give a wrong second
  // colour.
  std::vector<std::uint8_t> file = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 32, 0, 0,
                                    0,   12,  0, 0, 0, 2, 0, 1, 0, 1, 0,  1, 0};
  file.insert(file.end(), {3, 2, 1, 6, 5, 4});     // two palette entries
  file.insert(file.end(), {0b01000000, 0, 0, 0});  // indices 0, 1
  EXPECT_EQ(PixelsOf(DecodeBmp(file)), (std::vector<TColor32>{Rgb(1, 2, 3), Rgb(4, 5, 6)}));
}

TEST(DecodeBmp, Failures) {
  constexpr const char* kNotValid = "Bitmap image is not valid";
  constexpr const char* kReadError = "Stream read error";
  std::vector<std::uint8_t> not_bm = BmpBytes({});
  not_bm[1] = 'A';
  std::vector<std::uint8_t> endless_header = BmpBytes({.bit_count = 32});
  std::fill_n(endless_header.begin() + 14, 4, 0xFF);
  // With a 64-byte OS/2 header, compression 3 means Huffman coding and not bit fields, so the
  // decoder must refuse it and not look for masks.
  std::vector<std::uint8_t> huffman =
      BmpBytes({.bit_count = 1, .compression = 3, .header_size = 64});
  struct Case {
    const char* name;
    std::vector<std::uint8_t> file;
    std::string message;
  };
  // Fields that contradict each other or ask for an unsupported format give kNotValid; files that
  // run out of bytes give kReadError. For example, the 2 x 2 plain image needs 16 bytes and has 8,
  // and the file with masks ends at 54, just where they should begin.
  const Case cases[] = {
      {"no BM", not_bm, kNotValid},
      {"planes 2", BmpBytes({.planes = 2}), kNotValid},
      {"planes 0, plain 32-bit", BmpBytes({.planes = 0, .bit_count = 32}), kNotValid},
      {"jpeg inside", BmpBytes({.compression = 4}), kNotValid},
      {"png inside", BmpBytes({.compression = 5}), kNotValid},
      {"os/2 huffman", huffman, kNotValid},
      {"rle8 at 4 bits", BmpBytes({.bit_count = 4, .compression = 1}), kNotValid},
      {"64 bits", BmpBytes({.bit_count = 64}), kNotValid},
      {"bit fields at 24 bits", BmpBytes({.compression = 3}), kNotValid},
      {"header size 66, 24 bits", BmpBytes({.header_size = 66}), kNotValid},
      {"header size past the end", endless_header, kReadError},
      {"negative width, 24 bits", BmpBytes({.width = -1}), kNotValid},
      {"file header only", Prefix(BmpBytes({}), 14), kReadError},
      {"info header cut short", Prefix(BmpBytes({}), 40), kReadError},
      {"plain 32-bit rows end early",
       BmpBytes({.width = 2, .height = 2, .bit_count = 32, .pixels = {1, 2, 3, 4, 5, 6, 7, 8}}),
       kReadError},
      {"plain 32-bit pixels past the end", PixelOffsetPastTheEnd(BmpBytes({.bit_count = 32})),
       kReadError},
      {"palette ends early", PixelOffsetPastTheEnd(BmpBytes({.bit_count = 8})), kReadError},
      {"masks end early", BmpBytes({.bit_count = 16, .compression = 3, .pixel_offset = 54}),
       kReadError},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeError(c.file), c.message) << c.name;
  }
}

TEST(DecodeBmp, HostileSizesFailBeforeAllocating) {
  const std::string too_large = "The image is too large";
  // Each size strains the arithmetic in its own way: INT_MIN cannot be negated in an int, 65536 *
  // 65536 is 2^32 and wraps to 0 in 32 bits, and 16385 * 16384 is one row of 16384 pixels above
  // the 2^28 that are accepted below.
  for (const BmpLayout& layout :
       {BmpLayout{.width = INT_MAX, .height = 1, .bit_count = 24},
        BmpLayout{.width = 1, .height = INT_MIN, .bit_count = 8},
        BmpLayout{.width = 16385, .height = 16384, .bit_count = 32},
        BmpLayout{.width = 65536, .height = -65536, .bit_count = 4, .compression = 2}}) {
    // Only the start is compared, since the message goes on with the image's size and the limit.
    EXPECT_EQ(DecodeError(BmpBytes(layout)).substr(0, too_large.size()), too_large);
  }
  // Within the limit, a plain 32-bit header claiming more rows than the file
  // holds fails before the image is allocated.
  EXPECT_EQ(DecodeError(BmpBytes({.width = 16384, .height = 16384, .bit_count = 32})),
            "Stream read error");
}

TEST(DecodeBmp, ASmallerPixelLimitRefusesWhatTheProgramsLimitAllows) {
  // Rows of three pixels take 9 bytes, padded to 12, so three rows need 36.
  const std::vector<std::uint8_t> square =
      BmpBytes({.width = 3, .height = 3, .pixels = std::vector<std::uint8_t>(36)});
  // The limit counts pixels and includes its own value: 3 * 3 = 9 passes with a limit of 9 and
  // fails with 8.
  EXPECT_EQ(DecodeBmp(square, 9).Width(), 3);
  try {
    DecodeBmp(square, 8);
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(std::string(error.what()),
              "The image is too large (3 x 3 pixels); at most 8 pixels are supported");
  }
}

}  // namespace
}  // namespace tarvelin

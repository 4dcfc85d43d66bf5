// SPDX-License-Identifier: MIT
// Run-length encoded pixels: the plain decoder decides what the codes mean, and
// the fast one gives the same image, every way this processor runs, or none.
#include "files/bmp/bmp_rle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/error.h"
#include "files/bmp/fast/bmp_rle_fast.h"
#include "files/bmp_fixture.h"
#include "files/bmp_rle_stream.h"
#include "files/few_bytes_source.h"
#include "support/pixels.h"

namespace tarvelin {
namespace {

using testing::BmpBytes;
using testing::PixelsOf;

// An image file of RLE data and what the reader takes from its headers.
struct RleFile {
  std::vector<std::uint8_t> bytes;
  int width;
  int height;
  BmpHeader header;
  BmpPalette palette;
};

RleFile MakeRleFile(int width, int height, bool rle4, std::vector<std::uint8_t> palette,
                    std::vector<std::uint8_t> data) {
  RleFile file{BmpBytes({.width = width,
                         .height = height,
                         .bit_count = rle4 ? 4 : 8,
                         .compression = rle4 ? 2u : 1u,
                         .colours_used = static_cast<std::uint32_t>(palette.size() / 4),
                         .between = palette,
                         .pixels = data}),
               width,
               height,
               {},
               {}};
  file.header = ParseBmpHeader(file.bytes);
  file.palette = ReadBmpPalette(file.bytes, file.header);
  return file;
}

std::vector<TColor32> PlainPixels(const RleFile& file) {
  MemoryByteSource source(file.bytes);
  return PixelsOf(DecodeBmpRle(source, file.header, file.palette, file.width, file.height));
}

// Expects the fast decoder to give the plain one's image of file every way,
// from memory, and the fastest way from pieces of a few bytes as well.
void ExpectFastAgrees(const RleFile& file) {
  const std::vector<TColor32> expected = PlainPixels(file);
  for (const RleExpandWay way : RleExpandWaysHere()) {
    for (const bool pieces : {false, true}) {
      if (pieces && way != FastestRleExpandWay()) continue;
      SCOPED_TRACE(testing::NameOf(way) + (pieces ? ", in pieces" : ", in memory"));
      MemoryByteSource memory(file.bytes);
      testing::FewBytesSource few(file.bytes);
      ByteSource& source = pieces ? static_cast<ByteSource&>(few) : memory;
      const std::optional<TBitmap32> fast =
          DecodeBmpRleFast(source, file.header, file.palette, file.width, file.height, way);
      ASSERT_TRUE(fast.has_value());
      const std::vector<TColor32> got = PixelsOf(*fast);
      ASSERT_EQ(got.size(), expected.size());
      const auto differs = std::mismatch(got.begin(), got.end(), expected.begin());
      EXPECT_TRUE(differs.first == got.end())
          << "pixel " << (differs.first - got.begin()) % file.width << ", "
          << (differs.first - got.begin()) / file.width << " is " << std::hex << *differs.first
          << " for " << *differs.second;
    }
  }
}

TEST(DecodeBmpRle, CodesOfEveryKind) {
  const std::vector<std::uint8_t> palette =
      testing::LeBytes({0x010101, 0x020202, 0x030303});  // three greys
  const TColor32 k = kOpaqueBlack, c0 = 0xFF010101, c1 = 0xFF020202, c2 = 0xFF030303;
  struct Case {
    const char* name;
    bool rle4;
    std::vector<std::uint8_t> data;
    std::vector<TColor32> pixels;  // 4 x 3, top row first; the data fills from the bottom
  };
  const Case cases[] = {
      {"rle8 run, absolute with padding, end of line, delta, end of bitmap",
       false,
       {2, 1, 0, 3, 2, 0, 1, 0, 0, 0, 0, 2, 1, 1, 1, 2, 0, 1, 9, 9},
       {k, c2, k, k, k, k, k, k, c1, c1, c2, c0}},
      {"rle8 run past the row's end is dropped, data cut short inside a literal",
       false,
       {6, 2, 0, 0, 0, 4, 1},
       {k, k, k, k, c1, k, k, k, c2, c2, c2, c2}},
      {"rle4 runs alternate nibbles, odd literal padded",
       true,
       {3, 0x12, 0, 0, 0, 3, 0x21, 0x00, 0, 1},
       {k, k, k, k, c2, c1, c0, k, c1, c2, c1, k}},
      {"rle4 delta to the right, literal cut inside its indices",
       true,
       {0, 2, 1, 0, 0, 7, 0x12},
       {k, k, k, k, k, k, k, k, k, c1, c2, k}},
      {"a delta past the last row ends the image",
       false,
       {1, 1, 0, 2, 0, 9, 1, 2},
       {k, k, k, k, k, k, k, k, c1, k, k, k}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RleFile file = MakeRleFile(4, 3, c.rle4, palette, c.data);
    EXPECT_EQ(PlainPixels(file), c.pixels);
    ExpectFastAgrees(file);
  }
}

// Opaque colours that differ at every index, as palette bytes.
std::vector<std::uint8_t> PaletteOf(int entries) {
  std::vector<std::uint8_t> bytes;
  for (int i = 0; i < entries; ++i) {
    bytes.insert(bytes.end(),
                 {static_cast<std::uint8_t>(255 - i), static_cast<std::uint8_t>(i ^ 0x55),
                  static_cast<std::uint8_t>(i * 7), 0});
  }
  return bytes;
}

// Data of every kind of code, at random, into small images, into ones past the
// caches (streamed stores) and into ones wider than a run reaches.
TEST(DecodeBmpRleFast, GivesThePlainImageOfDataAtRandom) {
  struct Size {
    int width;
    int height;
  };
  // An odd width puts most rows at addresses that wide stores cannot take as
  // they are.
  const Size sizes[] = {{1021, 40}, {7, 5}, {1021, 2100}, {20011, 110}};
  for (const bool rle4 : {false, true}) {
    for (const Size size : sizes) {
      const struct {
        const char* name;
        int rows_before_end;
        bool cut;
      } ends[] = {
          {"every row", size.height, false},
          {"end of bitmap early", size.height * 3 / 4, false},
          {"cut inside the codes", size.height, true},
      };
      for (const auto& end : ends) {
        SCOPED_TRACE(std::string(rle4 ? "rle4 " : "rle8 ") + std::to_string(size.width) + " x " +
                     std::to_string(size.height) + ", " + end.name);
        const testing::RleStream stream{size.width, size.height, rle4, end.rows_before_end,
                                        static_cast<unsigned>(size.width + size.height)};
        std::vector<std::uint8_t> data = testing::RleData(stream);
        if (end.cut) data.resize(data.size() * 2 / 3 + 1);
        ExpectFastAgrees(
            MakeRleFile(size.width, size.height, rle4, PaletteOf(rle4 ? 16 : 256), data));
      }
    }
  }
}

// The file as if it had shrunk after it was opened: reads past `readable` fail.
class ShrunkSource final : public ByteSource {
 public:
  ShrunkSource(std::span<const std::uint8_t> file, std::uint64_t readable)
      : file_(file), readable_(readable) {}
  std::uint64_t Size() const override { return file_.size(); }
  bool InMemory() const override { return false; }
  std::size_t PieceSize() const override { return 64; }
  std::span<const std::uint8_t> Read(std::uint64_t offset, std::size_t size) override {
    if (offset + size > readable_) throw Error(kStreamReadError);
    return file_.subspan(offset, size);
  }
  std::unique_ptr<ByteSource> SecondSource() const override {
    return std::make_unique<ShrunkSource>(file_, readable_);
  }

 private:
  std::span<const std::uint8_t> file_;
  std::uint64_t readable_;
};

TEST(DecodeBmpRleFast, StepsAsideWhereTheFileCannotBeRead) {
  const testing::RleStream stream{300, 200, false, 200, 1};
  const RleFile file = MakeRleFile(300, 200, false, PaletteOf(256), testing::RleData(stream));
  ShrunkSource source(file.bytes, file.bytes.size() / 2);
  EXPECT_FALSE(
      DecodeBmpRleFast(source, file.header, file.palette, file.width, file.height).has_value());
  try {
    DecodeBmpRle(source, file.header, file.palette, file.width, file.height);
    ADD_FAILURE() << "decoded";
  } catch (const Error& error) {
    EXPECT_STREQ(error.what(), kStreamReadError);
  }
}

}  // namespace
}  // namespace tarvelin

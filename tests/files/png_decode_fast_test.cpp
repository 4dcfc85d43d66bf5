// SPDX-License-Identifier: MIT
// The fast path against the streaming reference: on every pixel layout it must
// take the file, and give the same picture, whether it decodes inside the
// picture's own memory or beside it, and whether the file is in memory or read
// in pieces; on a fault it must give nothing, and the reader the reference's
// message.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/error.h"
#include "files/few_bytes_source.h"
#include "files/png/fast/png_decode_fast.h"
#include "files/png/png_decode_streaming.h"
#include "files/png/png_reader.h"
#include "files/png_test_file.h"
#include "support/pixels.h"

namespace tarvelin {
namespace {

using testing::Bytes;
using testing::FewBytesSource;
using testing::PixelsOf;
using testing::PngFile;

// Both engines on file: kept in memory, and read in pieces. Each must take it.
std::vector<TBitmap32> DecodeFast(const Bytes& file) {
  std::vector<TBitmap32> pictures;
  MemoryByteSource memory(file);
  FewBytesSource pieces(file);
  for (ByteSource* source :
       {static_cast<ByteSource*>(&memory), static_cast<ByteSource*>(&pieces)}) {
    std::optional<TBitmap32> fast = DecodePngFast(*source);
    if (!fast) {
      ADD_FAILURE() << "the fast path passed the file over"
                    << (source == &memory ? "" : " read in pieces");
      continue;
    }
    pictures.push_back(std::move(*fast));
  }
  return pictures;
}

int PassSide(int size, int start, int step) {
  return size > start ? (size - start + step - 1) / step : 0;
}

// Image data of random bytes behind random filter types, row by row, pass by
// pass when interlaced.
Bytes RandomData(std::mt19937& random, int width, int height, int bits_per_pixel, bool interlaced) {
  struct Pass {
    int x0, y0, dx, dy;
  };
  const std::vector<Pass> passes =
      interlaced ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                     {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                 : std::vector<Pass>{{0, 0, 1, 1}};
  Bytes data;
  for (const Pass& pass : passes) {
    const int pass_width = PassSide(width, pass.x0, pass.dx);
    const int pass_height = PassSide(height, pass.y0, pass.dy);
    if (pass_width == 0) continue;
    const int row_bytes = (pass_width * bits_per_pixel + 7) / 8;
    for (int y = 0; y < pass_height; ++y) {
      data.push_back(static_cast<std::uint8_t>(random() % 5));
      for (int i = 0; i < row_bytes; ++i) data.push_back(static_cast<std::uint8_t>(random()));
    }
  }
  return data;
}

TEST(PngDecodeFastTest, FastPathDecodesEveryLayoutAsStreaming) {
  const struct {
    int colour_type;
    int bit_depth;
    int channels;
  } layouts[] = {{0, 1, 1}, {0, 2, 1},  {0, 4, 1},  {0, 8, 1}, {0, 16, 1},
                 {2, 8, 3}, {2, 16, 3}, {3, 1, 1},  {3, 2, 1}, {3, 4, 1},
                 {3, 8, 1}, {4, 8, 2},  {4, 16, 2}, {6, 8, 4}, {6, 16, 4}};
  Bytes palette;
  for (int i = 0; i < 256; ++i) {
    palette.insert(palette.end(),
                   {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), 7});
  }
  std::mt19937 random(3);
  for (const auto& layout : layouts) {
    for (const bool interlaced : {false, true}) {
      for (const int width : {1, 2, 3, 5, 8, 9, 33}) {
        for (const int height : {1, 2, 6, 9}) {
          SCOPED_TRACE(::testing::Message()
                       << "colour type " << layout.colour_type << ", depth " << layout.bit_depth
                       << (interlaced ? ", interlaced, " : ", ") << width << " x " << height);
          PngFile file;
          file.Ihdr(width, height, layout.bit_depth, layout.colour_type, interlaced ? 1 : 0);
          if (layout.colour_type == 3) file.Chunk("PLTE", palette);
          file.Idat(
                  RandomData(random, width, height, layout.channels * layout.bit_depth, interlaced))
              .Iend();
          const auto reference = PixelsOf(DecodePngStreaming(file.bytes()));
          for (const TBitmap32& fast : DecodeFast(file.bytes())) {
            EXPECT_EQ(PixelsOf(fast), reference);
          }
        }
      }
    }
  }
}

// The pixels, or the message of the failure; "passed over" where the fast path
// gave the file up.
std::string OutcomeOf(const std::function<std::optional<TBitmap32>()>& decode) {
  try {
    const std::optional<TBitmap32> picture = decode();
    if (!picture) return "passed over";
    return std::string(reinterpret_cast<const char*>(picture->Bits()),
                       sizeof(TColor32) * picture->PixelCount());
  } catch (const Error& error) {
    return error.what();
  }
}

// A wrong or missing checksum after the whole image is left to the reference,
// whether the image is decoded inside the picture's memory or beside it.
TEST(PngDecodeFastTest, FaultsAtTheStreamsEndAreLeftToTheReference) {
  std::mt19937 random(5);
  // Grey is decoded inside the picture's memory, 16-bit RGBA beside it.
  for (const auto& [colour_type, bits_per_pixel] : {std::pair{0, 8}, std::pair{6, 64}}) {
    const Bytes stream = testing::Zlib(RandomData(random, 40, 7, bits_per_pixel, false));
    Bytes bad_checksum = stream;
    bad_checksum.back() ^= 0x40;
    const Bytes cut(stream.begin(), stream.end() - 3);
    const struct {
      const char* name;
      std::vector<Bytes> run;
    } cases[] = {
        {"bad checksum", {bad_checksum}},
        {"bad checksum, joined chunks",
         {Bytes(bad_checksum.begin(), bad_checksum.begin() + 9),
          Bytes(bad_checksum.begin() + 9, bad_checksum.end())}},
        {"cut inside the checksum", {cut}},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << "colour type " << colour_type << ", " << c.name);
      PngFile file;
      file.Ihdr(40, 7, bits_per_pixel == 8 ? 8 : 16, colour_type);
      for (const Bytes& data : c.run) file.Chunk("IDAT", data);
      file.Iend();
      ASSERT_THROW(DecodePngStreaming(file.bytes()), Error);
      const std::string reference =
          OutcomeOf([&] { return std::optional(DecodePngStreaming(file.bytes())); });
      MemoryByteSource memory(file.bytes());
      FewBytesSource pieces(file.bytes());
      EXPECT_EQ(OutcomeOf([&] { return DecodePngFast(memory); }), "passed over");
      EXPECT_EQ(OutcomeOf([&] { return DecodePngFast(pieces); }), "passed over");
      EXPECT_EQ(OutcomeOf([&] { return std::optional(DecodePng(file.bytes())); }), reference);
    }
  }
}

// A small image's run of chunks is joined before it is inflated, as far as
// twice its data and 64 KiB: bytes after the stream within that are passed
// over as by the reference, a longer run is left to the reference whole.
TEST(PngDecodeFastTest, SmallImagesJoinTheirRunUpToABound) {
  std::mt19937 random(11);
  const Bytes data = RandomData(random, 8, 8, 32, false);
  const Bytes stream = testing::Zlib(data);
  const struct {
    const char* name;
    std::size_t after_stream;
    bool taken;
  } cases[] = {
      {"a few bytes after the stream", 100, true},
      {"more after it than the bound", 2 * data.size() + (64 << 10), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes file = PngFile()
                           .Ihdr(8, 8, 8, 6)
                           .Chunk("IDAT", stream)
                           .Chunk("IDAT", Bytes(c.after_stream, 0x5A))
                           .Iend()
                           .bytes();
    const std::string reference =
        OutcomeOf([&] { return std::optional(DecodePngStreaming(file)); });
    MemoryByteSource memory(file);
    FewBytesSource pieces(file);
    const std::string expected = c.taken ? reference : "passed over";
    EXPECT_EQ(OutcomeOf([&] { return DecodePngFast(memory); }), expected);
    EXPECT_EQ(OutcomeOf([&] { return DecodePngFast(pieces); }), expected);
    EXPECT_EQ(OutcomeOf([&] { return std::optional(DecodePng(file)); }), reference);
  }
}

// Large images are made into rows on a second thread while they inflate, which
// also sums the data for its checksum: the same pixels as the reference, and
// every fault left to it, as are colours that come after the image data.
TEST(PngDecodeFastTest, LargeImagesBuiltAlongsideAgreeWithStreaming) {
  std::mt19937 random(7);
  enum Palette { kNone, kBefore, kBeforeAndTransparencyAfter };
  enum Checksum { kRight, kWrong, kCut };
  const struct {
    const char* name;
    int width, height, colour_type, bit_depth, channels;
    bool interlaced;
    Palette palette;
    int bad_filter_row;  // -1 for none
    bool taken;          // whether the fast path takes the file
    int repeat = 3;      // non-interlaced rows repeat the one this many rows up
    int alphabet = 256;  // of the rows' bytes
    Checksum checksum = kRight;
  } cases[] = {
      {"RGBA inside the picture", 1100, 1000, 6, 8, 4, false, kNone, -1, true},
      {"16-bit RGB beside it", 700, 1000, 2, 16, 3, false, kNone, -1, true},
      {"interlaced RGBA", 1100, 1000, 6, 8, 4, true, kNone, -1, true},
      {"palette", 2200, 2000, 3, 8, 1, false, kBefore, -1, true},
      {"an invalid filter type late", 1100, 1000, 6, 8, 4, false, kNone, 990, false},
      {"an invalid filter type, and no palette", 2200, 2000, 3, 8, 1, false, kNone, 10, false},
      {"transparency after the image data", 2200, 2000, 3, 8, 1, false, kBeforeAndTransparencyAfter,
       -1, false},
      // Data that compresses far, in matches reaching back most of the window.
      {"RGBA repeating every seven rows", 1100, 1000, 6, 8, 4, false, kNone, -1, true, 7},
      // Mostly literals, which inflate slowly: the worker waits on the inflater.
      {"RGB like a photo", 1400, 1000, 2, 8, 3, false, kNone, -1, true, 0, 81},
      {"RGB like a photo, an invalid filter type late", 1400, 1000, 2, 8, 3, false, kNone, 990,
       false, 0, 81},
      // The reader reports the checksum, the reference's first fault, before any row's.
      {"a wrong checksum", 1100, 1000, 6, 8, 4, false, kNone, -1, false, 7, 256, kWrong},
      {"a wrong checksum, and an invalid filter type early", 1100, 1000, 6, 8, 4, false, kNone, 10,
       false, 7, 256, kWrong},
      {"a wrong checksum, interlaced", 1100, 1000, 6, 8, 4, true, kNone, -1, false, 3, 256, kWrong},
      {"the checksum cut", 1100, 1000, 6, 8, 4, false, kNone, -1, false, 7, 256, kCut},
      {"RGB like a photo, a wrong checksum", 1400, 1000, 2, 8, 3, false, kNone, -1, false, 0, 81,
       kWrong},
  };
  Bytes palette;
  for (int i = 0; i < 256; ++i) {
    palette.insert(palette.end(), {static_cast<std::uint8_t>(i), 9, static_cast<std::uint8_t>(~i)});
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes data = RandomData(random, c.width, c.height, c.channels * c.bit_depth, c.interlaced);
    const std::size_t row_size = 1 + c.width * c.channels * c.bit_depth / 8;
    for (std::size_t i = 0; i < data.size(); ++i) {
      if (i % row_size != 0) data[i] = static_cast<std::uint8_t>(data[i] % c.alphabet);
    }
    // Rows repeat rows up to 32 KiB back: the inflater copies from rows behind
    // it, which the second thread works on meanwhile. With the default of three
    // rows up, only every other row repeats.
    const int step = c.repeat == 3 ? 2 : 1;
    for (int y = c.repeat; !c.interlaced && y < c.height; y += step) {
      std::copy_n(data.begin() + (y - c.repeat) * row_size, row_size, data.begin() + y * row_size);
    }
    if (c.bad_filter_row >= 0) data[c.bad_filter_row * row_size] = 7;
    PngFile file;
    file.Ihdr(c.width, c.height, c.bit_depth, c.colour_type, c.interlaced);
    if (c.palette != kNone) file.Chunk("PLTE", palette);
    Bytes stream = testing::Zlib(data);
    if (c.checksum == kWrong) stream.back() ^= 0x10;
    if (c.checksum == kCut) stream.pop_back();
    file.Chunk("IDAT", stream);
    if (c.palette == kBeforeAndTransparencyAfter) file.Chunk("tRNS", {0, 128, 255, 7});
    file.Iend();
    const std::string reference =
        OutcomeOf([&] { return std::optional(DecodePngStreaming(file.bytes())); });
    MemoryByteSource memory(file.bytes());
    FewBytesSource pieces(file.bytes(), 5000);
    const std::string expected = c.taken ? reference : "passed over";
    EXPECT_EQ(OutcomeOf([&] { return DecodePngFast(memory); }), expected);
    EXPECT_EQ(OutcomeOf([&] { return DecodePngFast(pieces); }), expected);
    EXPECT_EQ(OutcomeOf([&] { return std::optional(DecodePng(file.bytes())); }), reference);
  }
}

}  // namespace
}  // namespace tarvelin

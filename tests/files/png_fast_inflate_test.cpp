// SPDX-License-Identifier: MIT
// The fast path's inflaters: what they make of a stream decides whether the
// reader trusts it, so each must take a stream only where zlib does, and never
// write outside the image data.
#include "files/png/fast/png_fast_inflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "files/png_test_file.h"

namespace tarvelin {
namespace {

using testing::Bytes;

Bytes SomeData() {
  Bytes data(50000);
  for (std::size_t i = 0; i < data.size(); ++i) {
    data[i] = static_cast<std::uint8_t>((i * 7) % 251 ^ (i >> 9));
  }
  return data;
}

// A fuzzer's find: a 32 x 32 grey and alpha image's data.
Bytes LengthCode286() {
  return {0x78, 0x9c, 0x63, 0xfc, 0xcf, 0xc0, 0xc0, 0x01, 0x85, 0x9c, 0x68, 0x34, 0x31, 0x22,
          0x9c, 0x2c, 0xdf, 0x19, 0x28, 0x03, 0x2c, 0x3f, 0x86, 0xbe, 0x01, 0xe3, 0x61, 0x30,
          0x1a, 0x06, 0x54, 0x31, 0x60, 0x34, 0x10, 0x47, 0xc3, 0x80, 0x2a, 0x06, 0x8c, 0x06,
          0xe2, 0x68, 0x18, 0x50, 0xc3, 0x00, 0x00, 0xdf, 0x2a, 0x20, 0x7d};
}

TEST(PngFastInflateTest, TakesAStreamOnlyWhereZlibDoes) {
  const Bytes data = SomeData();
  const Bytes stream = testing::Zlib(data);
  auto changed = [&stream](auto change) { return testing::Changed(stream, change); };
  const struct {
    const char* name;
    Bytes stream;
    std::size_t out_size;
    bool taken;  // the image data, and the checksum that holds for it
  } cases[] = {
      {"whole", stream, data.size(), true},
      {"bytes after the stream", changed([](Bytes& s) {
         s.insert(s.end(), {1, 2, 3});
       }),
       data.size(), true},
      {"bad checksum", changed([](Bytes& s) { s.back() ^= 1; }), data.size(), false},
      {"cut inside the checksum", changed([](Bytes& s) { s.resize(s.size() - 3); }), data.size(),
       false},
      {"cut before the checksum", changed([](Bytes& s) { s.resize(s.size() - 4); }), data.size(),
       false},
      {"cut inside the data", changed([](Bytes& s) { s.resize(s.size() / 2); }), data.size(),
       false},
      {"more data than the image", stream, data.size() - 1, false},
      {"less data than the image", stream, data.size() + 1, false},
      {"preset dictionary", changed([](Bytes& s) { s[1] = 0xBB; }), data.size(), false},
      {"method other than deflate", changed([](Bytes& s) { s[0] = 0x79; }), data.size(), false},
      {"invalid deflate data", changed([](Bytes& s) { std::fill(s.begin() + 2, s.end(), 0xFF); }),
       data.size(), false},
      {"header only", Bytes(stream.begin(), stream.begin() + 2), data.size(), false},
      // zlib refuses the length codes 286 and 287 of a fixed-code block; this
      // stream's checksum fits what an inflate that takes them makes of it.
      {"length code 286", LengthCode286(), 2080, false},
  };
  for (const auto& c : cases) {
    for (const std::size_t piece_size : {c.stream.size(), std::size_t{1}, std::size_t{4093}}) {
      SCOPED_TRACE(::testing::Message() << c.name << ", pieces of " << piece_size);
      // Room past out shows any write outside it.
      Bytes buffer(c.out_size + 64, 0xA5);
      PngFastInflater inflater({buffer.data(), c.out_size});
      for (std::size_t at = 0; at < c.stream.size(); at += piece_size) {
        const std::size_t size = std::min(piece_size, c.stream.size() - at);
        if (!inflater.Feed({c.stream.data() + at, size})) break;
      }
      const std::optional<std::uint32_t> checksum = inflater.Finish();
      EXPECT_EQ(checksum == adler32(1, buffer.data(), c.out_size), c.taken);
      if (c.taken) {
        EXPECT_TRUE(std::equal(data.begin(), data.end(), buffer.begin()));
      }
      EXPECT_EQ(Bytes(buffer.begin() + c.out_size, buffer.end()), Bytes(64, 0xA5));
    }
    SCOPED_TRACE(::testing::Message() << c.name << ", joined");
    Bytes buffer(c.out_size + 64, 0xA5);
    EXPECT_EQ(InflateWholeImageData(c.stream, {buffer.data(), c.out_size}), c.taken);
    if (c.taken) {
      EXPECT_TRUE(std::equal(data.begin(), data.end(), buffer.begin()));
    }
    EXPECT_EQ(Bytes(buffer.begin() + c.out_size, buffer.end()), Bytes(64, 0xA5));
  }
}

}  // namespace
}  // namespace tarvelin

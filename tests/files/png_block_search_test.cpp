// SPDX-License-Identifier: MIT
// The search for a deflate block's start: from a block's start it must find that
// very place, in streams of every kind zlib writes, or the second half of a large
// image is never inflated beside the first.
#include "files/png/png_block_search.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <vector>

namespace tarvelin {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Bytes of a small alphabet, which zlib codes in blocks of their own codes.
Bytes Noise(std::size_t size, int alphabet) {
  std::mt19937 random(11);
  Bytes data(size);
  for (std::uint8_t& byte : data) byte = static_cast<std::uint8_t>(random() % alphabet);
  return data;
}

Bytes Deflate(const Bytes& data, int level, int strategy) {
  z_stream stream{};
  deflateInit2(&stream, level, Z_DEFLATED, 15, 8, strategy);
  Bytes out(deflateBound(&stream, data.size()));
  stream.next_in = const_cast<std::uint8_t*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

// The stream bits where blocks start, as zlib finds them, with their types.
struct BlockStart {
  std::uint64_t bit;
  unsigned type;
};

std::vector<BlockStart> BlockStarts(const Bytes& stream, std::size_t raw_size) {
  std::vector<BlockStart> starts;
  z_stream z{};
  inflateInit(&z);
  Bytes out(raw_size);
  z.next_in = const_cast<std::uint8_t*>(stream.data());
  z.avail_in = static_cast<uInt>(stream.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  while (inflate(&z, Z_BLOCK) == Z_OK) {
    // After a block's end (or the zlib header), and not at the stream's end.
    if ((z.data_type & 128) == 0 || (z.data_type & 64) != 0 || z.avail_in == 0) continue;
    const std::uint64_t bit = (stream.size() - z.avail_in) * 8 - (z.data_type & 7);
    const unsigned type = (stream[bit / 8 + 1] << 8 | stream[bit / 8]) >> (bit % 8 + 1) & 3;
    starts.push_back({bit, type});
  }
  inflateEnd(&z);
  return starts;
}

TEST(PngBlockSearch, FindsEveryBlockWithItsOwnCodesFromItsStart) {
  const struct {
    const char* name;
    int alphabet, level, strategy;
  } kCases[] = {
      {"literals and matches", 81, 6, Z_DEFAULT_STRATEGY},
      {"literals only", 81, 6, Z_HUFFMAN_ONLY},
      {"long matches", 4, 9, Z_DEFAULT_STRATEGY},
      {"fast level", 200, 1, Z_FILTERED},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const Bytes data = Noise(400000, c.alphabet);
    const Bytes stream = Deflate(data, c.level, c.strategy);
    int dynamic_blocks = 0;
    for (const BlockStart& start : BlockStarts(stream, data.size())) {
      if (start.type != 2) continue;
      ++dynamic_blocks;
      EXPECT_EQ(FindDynamicBlockHeader(stream, start.bit), start.bit);
    }
    EXPECT_GE(dynamic_blocks, 2);
  }
}

TEST(PngBlockSearch, NeedsTheWholeHeader) {
  const Bytes data = Noise(100000, 81);
  const Bytes stream = Deflate(data, 6, Z_DEFAULT_STRATEGY);
  const std::vector<BlockStart> starts = BlockStarts(stream, data.size());
  ASSERT_FALSE(starts.empty());
  const std::uint64_t start = starts.front().bit;
  ASSERT_EQ(starts.front().type, 2u);
  // Cut a few bytes into the header: the search ends there without a find.
  const Bytes cut(stream.begin(), stream.begin() + start / 8 + 8);
  EXPECT_EQ(FindDynamicBlockHeader(cut, start), std::nullopt);
}

}  // namespace
}  // namespace tarvelin

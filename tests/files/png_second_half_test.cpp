// SPDX-License-Identifier: MIT
// The second half of a stream inflated beside the first must never change what
// the inflater makes of the stream: the same outcome and the same bytes as
// inflating it whole, whatever the stream holds; and it must be taken where the
// stream allows.
#include "files/png/png_second_half.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "files/png/png_fast_inflate.h"
#include "files/png_test_file.h"

namespace tarvelin {
namespace {

using testing::Bytes;

// Bytes of a small alphabet, mostly literals once deflated; every `repeat_every`
// bytes (0 for never) a piece of `repeat_length` repeats from `repeat_back` bytes back.
Bytes Noise(std::size_t size, int alphabet, std::size_t repeat_every = 0,
            std::size_t repeat_length = 0, std::size_t repeat_back = 0) {
  std::mt19937 random(3);
  Bytes data(size);
  for (std::uint8_t& byte : data) byte = static_cast<std::uint8_t>(random() % alphabet);
  for (std::size_t at = repeat_back; repeat_every != 0 && at + repeat_length < size;
       at += repeat_every) {
    std::copy_n(data.begin() + (at - repeat_back), repeat_length, data.begin() + at);
  }
  return data;
}

struct Outcome {
  FastInflate result;
  Bytes out;  // when kDone
  bool second_half_taken;
};

// Inflates stream in pieces of piece_size into out_size bytes, with the second
// half beside or not.
Outcome Inflate(const Bytes& stream, std::size_t out_size, std::size_t piece_size, bool beside) {
  std::vector<std::span<const std::uint8_t>> pieces;
  for (std::size_t at = 0; at < stream.size(); at += piece_size) {
    pieces.emplace_back(stream.data() + at, std::min(piece_size, stream.size() - at));
  }
  Bytes out(out_size);
  PngFastInflater inflater(out);
  std::optional<PngSecondHalfInflater> second;
  if (beside) {
    second.emplace(pieces, out_size);
    inflater.ShareWith(*second, [](std::size_t) {});
  }
  for (const auto& piece : pieces) {
    if (!inflater.Feed(piece)) break;
  }
  const FastInflate result = inflater.Finish();
  if (result != FastInflate::kDone) out.clear();
  return {result, out, inflater.SecondHalfTaken()};
}

TEST(PngSecondHalf, InflatesAsTheWholeStreamAndIsTakenWhereItCan) {
  const Bytes noise = Noise(3000000, 81);
  const Bytes stream = testing::Zlib(noise);
  // Pieces that the half's start copies from the 32 KiB before it, and never
  // from one another.
  const Bytes repeats = Noise(3000000, 81, 400, 24, 20010);
  // Every repeat copies one that copies from before the half.
  const Bytes periodic = Noise(3000000, 81, 1000, 1000, 1000);
  // Stored blocks, in which places may read as headers.
  const Bytes random = Noise(3000000, 256);
  auto changed = [&stream](auto change) { return testing::Changed(stream, change); };
  const struct {
    const char* name;
    Bytes data;  // what the stream inflates to
    Bytes stream;
    std::size_t out_size;
    std::optional<bool> taken;  // unset where either is right
  } cases[] = {
      {"literals", noise, stream, noise.size(), true},
      {"short repeats from before the half", repeats, testing::Zlib(repeats), repeats.size(), true},
      {"repeats all the way", periodic, testing::Zlib(periodic), periodic.size(), false},
      {"bytes after the stream", noise, changed([](Bytes& s) {
         s.insert(s.end(), {1, 2, 3});
       }),
       noise.size(), true},
      {"bad checksum", noise, changed([](Bytes& s) { s.back() ^= 1; }), noise.size(), false},
      {"cut before the checksum", noise, changed([](Bytes& s) { s.resize(s.size() - 4); }),
       noise.size(), false},
      {"cut in the second half", noise, changed([](Bytes& s) { s.resize(s.size() * 3 / 4); }),
       noise.size(), false},
      {"a byte changed in the second half", noise,
       changed([](Bytes& s) { s[s.size() * 3 / 4] ^= 0x55; }), noise.size(), std::nullopt},
      {"more data than the image", noise, stream, noise.size() - 1, false},
      {"less data than the image", noise, stream, noise.size() + 1, false},
      {"no block with its own codes", random, testing::Zlib(random), random.size(), std::nullopt},
  };
  for (const auto& c : cases) {
    for (const std::size_t piece_size : {std::size_t{8192}, std::size_t{300000}}) {
      SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece_size));
      const Outcome whole = Inflate(c.stream, c.out_size, piece_size, false);
      const Outcome halves = Inflate(c.stream, c.out_size, piece_size, true);
      EXPECT_EQ(halves.result, whole.result);
      EXPECT_TRUE(halves.out == whole.out);
      if (c.taken) {
        EXPECT_EQ(halves.second_half_taken, *c.taken);
      }
      if (c.taken == true) {
        EXPECT_TRUE(halves.out == c.data);
      }
    }
  }
}

}  // namespace
}  // namespace tarvelin

// SPDX-License-Identifier: MIT
// Run-length encoded BMP pixel data made at random, and the names of the ways
// the fast decoder expands rows, for the tests that hold it to the plain one.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "files/bmp/fast/bmp_rle_expand_way.h"

namespace tarvelin::testing {

struct RleStream {
  int width;
  int height;
  bool rle4;
  // Rows end with an end-of-bitmap code after this many, if fewer than height.
  int rows_before_end;
  unsigned seed;
};

// Codes for every row: runs, absolute runs (some of 255), deltas and runs past
// the row's end, then an end of line.
inline std::vector<std::uint8_t> RleData(const RleStream& s) {
  std::mt19937 random(s.seed);
  const auto below = [&random](int n) { return static_cast<int>(random() % n); };
  std::vector<std::uint8_t> data;
  for (int row = 0; row < s.height && row < s.rows_before_end; ++row) {
    for (int x = 0; x < s.width + 8;) {
      const int kind = below(20);
      if (kind < 12) {
        const int count = below(10) == 0 ? 1 + below(255) : 1 + below(kind < 6 ? 3 : 24);
        data.insert(data.end(),
                    {static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(random())});
        x += count;
      } else if (kind < 18) {
        const int count = below(8) == 0 ? 255 : 3 + below(30);
        data.insert(data.end(), {0, static_cast<std::uint8_t>(count)});
        const int bytes = s.rle4 ? (count + 1) / 2 : count;
        for (int i = 0; i < bytes; ++i) data.push_back(static_cast<std::uint8_t>(random()));
        if (bytes % 2 == 1) data.push_back(0);
        x += count;
      } else if (kind == 18) {
        const int dx = below(20);
        const int dy = below(4) == 0 ? below(3) : 0;
        data.insert(data.end(),
                    {0, 2, static_cast<std::uint8_t>(dx), static_cast<std::uint8_t>(dy)});
        x += dx;
        if (dy > 0) break;
      } else {
        break;
      }
    }
    data.insert(data.end(), {0, 0});
  }
  if (s.rows_before_end < s.height) data.insert(data.end(), {0, 1});
  return data;
}

// A way of expanding rows as a trace names it.
inline std::string NameOf(RleExpandWay way) {
  switch (way) {
    case RleExpandWay::kSse2:
      return "SSE2";
    case RleExpandWay::kAvx2:
      return "AVX2";
    case RleExpandWay::kAvx512:
      return "AVX-512";
  }
  return "?";
}

}  // namespace tarvelin::testing

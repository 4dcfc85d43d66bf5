// SPDX-License-Identifier: MIT
// Run-length encoded BMP pixel data made at random, and a plain decoder of it
// that writes pixel by pixel, to check the reader's against.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "colour/colour32.h"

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

// The image that data (RleData's, maybe cut) stands for, top row first, bottom-up rows as a
// positive height stores them: black wherever no code writes.
inline std::vector<TColor32> RlePixels(const RleStream& s, const std::vector<std::uint8_t>& data,
                                       const std::vector<TColor32>& palette) {
  std::vector<TColor32> pixels(static_cast<std::size_t>(s.width) * s.height, kOpaqueBlack);
  std::int64_t x = 0;
  std::int64_t row = 0;
  const auto put = [&](int index) {
    if (x < s.width && row < s.height) {
      const std::size_t at = static_cast<std::size_t>(s.height - 1 - row) * s.width + x;
      pixels[at] = static_cast<std::size_t>(index) < palette.size() ? palette[index] : kOpaqueBlack;
    }
    ++x;
  };
  const auto index_at = [&s](std::uint8_t byte, int i) {
    return s.rle4 ? (i % 2 == 0 ? byte >> 4 : byte & 15) : byte;
  };
  std::size_t at = 0;
  while (at + 2 <= data.size() && row < s.height) {
    const int count = data[at];
    const int value = data[at + 1];
    at += 2;
    if (count > 0) {
      for (int i = 0; i < count; ++i) put(index_at(static_cast<std::uint8_t>(value), i));
    } else if (value == 0) {
      x = 0;
      ++row;
    } else if (value == 1) {
      break;
    } else if (value == 2) {
      if (at + 2 > data.size()) break;
      x += data[at];
      row += data[at + 1];
      at += 2;
    } else {
      const int bytes = s.rle4 ? (value + 1) / 2 : value;
      for (int i = 0; i < value; ++i) {
        const std::size_t byte = at + (s.rle4 ? i / 2 : i);
        if (byte >= data.size()) break;
        put(index_at(data[byte], i));
      }
      at += (bytes + 1) / 2 * 2;
    }
  }
  return pixels;
}

}  // namespace tarvelin::testing

// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

namespace tarvelin::testing {

// The fields of a BMP file with a Windows info header, for tests to vary.
struct BmpLayout {
  std::int32_t width = 1;
  std::int32_t height = 1;
  int planes = 1;
  int bit_count = 24;
  std::uint32_t compression = 0;
  std::uint32_t colours_used = 0;
  std::uint32_t header_size = 40;
  // The info header's bytes after its first 40 (the masks of V4 and V5 headers).
  std::vector<std::uint8_t> header_tail{};
  // What lies between the info header and the pixels: masks, palette.
  std::vector<std::uint8_t> between{};
  std::vector<std::uint8_t> pixels{};
  // Where the pixels begin; right after `between` when not given.
  std::optional<std::uint32_t> pixel_offset{};
};

inline void PutLe(std::vector<std::uint8_t>& bytes, std::uint64_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

inline std::vector<std::uint8_t> LeBytes(std::initializer_list<std::uint32_t> words) {
  std::vector<std::uint8_t> bytes;
  for (std::uint32_t word : words) PutLe(bytes, word, 4);
  return bytes;
}

inline std::vector<std::uint8_t> BmpBytes(const BmpLayout& layout) {
  const std::uint32_t offset =
      layout.pixel_offset.value_or(14 + layout.header_size + layout.between.size());
  std::vector<std::uint8_t> bytes = {'B', 'M'};
  PutLe(bytes, offset + layout.pixels.size(), 4);
  PutLe(bytes, 0, 4);
  PutLe(bytes, offset, 4);
  PutLe(bytes, layout.header_size, 4);
  PutLe(bytes, static_cast<std::uint32_t>(layout.width), 4);
  PutLe(bytes, static_cast<std::uint32_t>(layout.height), 4);
  PutLe(bytes, layout.planes, 2);
  PutLe(bytes, layout.bit_count, 2);
  PutLe(bytes, layout.compression, 4);
  PutLe(bytes, layout.pixels.size(), 4);
  PutLe(bytes, 2835, 4);
  PutLe(bytes, 2835, 4);
  PutLe(bytes, layout.colours_used, 4);
  PutLe(bytes, 0, 4);
  bytes.insert(bytes.end(), layout.header_tail.begin(), layout.header_tail.end());
  bytes.resize(14 + layout.header_size);
  bytes.insert(bytes.end(), layout.between.begin(), layout.between.end());
  bytes.resize(std::max<std::size_t>(bytes.size(), offset));
  bytes.insert(bytes.end(), layout.pixels.begin(), layout.pixels.end());
  return bytes;
}

// A top-down plain 32-bit BMP of 2 x 1 pixels (blue, green, red, alpha bytes).
inline std::vector<std::uint8_t> Plain32Bmp() {
  return BmpBytes({.width = 2, .height = -1, .bit_count = 32, .pixels = {1, 2, 3, 4, 5, 6, 7, 8}});
}

}  // namespace tarvelin::testing

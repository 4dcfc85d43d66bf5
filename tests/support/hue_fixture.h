// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "colour/hue_table.h"
#include "support/temp_dir.h"

namespace tarvelin::testing {

// A hue file of size bytes whose 16-bit word at byte offset o holds (o / 2) mod
// 32768: every lookup names the offset it read, and bit 15 stays clear.
inline std::vector<std::uint8_t> OffsetWordHueFile(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t o = 0; o + 1 < size; o += 2) {
    const auto word = static_cast<std::uint16_t>((o / 2) % 32768);
    bytes[o] = static_cast<std::uint8_t>(word);
    bytes[o + 1] = static_cast<std::uint8_t>(word >> 8);
  }
  return bytes;
}

// The word OffsetWordHueFile holds at byte offset o.
constexpr std::uint16_t OffsetWord(std::size_t o) {
  return static_cast<std::uint16_t>((o / 2) % 32768);
}

// Writes bytes (at most 20) as the name of hue n in a hue file, zero-padding the
// rest of the 20-byte field; a 20-byte name has no terminator.
inline void SetHueName(std::vector<std::uint8_t>& file, int n, std::string_view bytes) {
  const std::size_t k = static_cast<std::size_t>(n - 1);
  const std::size_t at = (k / 8) * 708 + 4 + (k % 8) * 88 + 68;
  std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(at), 20, 0);
  std::copy_n(bytes.begin(), std::min<std::size_t>(bytes.size(), 20),
              file.begin() + static_cast<std::ptrdiff_t>(at));
}

inline HueTable LoadedTable(const TempDir& dir, const std::vector<std::uint8_t>& bytes) {
  const std::string path = dir.File("hues.mul");
  WriteFile(path, bytes);
  HueTable table;
  table.LoadHues(path);
  return table;
}

}  // namespace tarvelin::testing

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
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

inline HueTable LoadedTable(const TempDir& dir, const std::vector<std::uint8_t>& bytes) {
  const std::string path = dir.File("hues.mul");
  WriteFile(path, bytes);
  HueTable table;
  table.LoadHues(path);
  return table;
}

}  // namespace tarvelin::testing

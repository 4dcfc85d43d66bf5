// SPDX-License-Identifier: MIT
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace tarvelin {

// Little-endian integers, the byte order of every file the program reads or
// writes. The readers take a span and an offset; the caller checks the bounds.

// On a little-endian processor each is one plain load; the compiler does not
// always see that in the shifts.
template <typename Word>
Word ReadWordLe(std::span<const std::uint8_t> bytes, std::uint64_t offset) {
  Word word = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&word, bytes.data() + offset, sizeof word);
  } else {
    for (unsigned i = 0; i < sizeof word; ++i) word |= Word{bytes[offset + i]} << (8 * i);
  }
  return word;
}

inline std::uint16_t ReadUint16Le(std::span<const std::uint8_t> bytes, std::uint64_t offset) {
  return ReadWordLe<std::uint16_t>(bytes, offset);
}

inline std::uint32_t ReadUint32Le(std::span<const std::uint8_t> bytes, std::uint64_t offset) {
  return ReadWordLe<std::uint32_t>(bytes, offset);
}

inline std::uint64_t ReadUint64Le(std::span<const std::uint8_t> bytes, std::uint64_t offset) {
  return ReadWordLe<std::uint64_t>(bytes, offset);
}

inline void PutUint16Le(std::uint8_t* at, std::uint16_t value) {
  at[0] = static_cast<std::uint8_t>(value);
  at[1] = static_cast<std::uint8_t>(value >> 8);
}

inline void PutUint32Le(std::uint8_t* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline void PutUint64Le(std::uint8_t* at, std::uint64_t value) {
  for (int i = 0; i < 8; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline void AppendUint32Le(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

}  // namespace tarvelin

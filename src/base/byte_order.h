// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tarvelin {

// Little-endian integers, the byte order of every file the program reads or
// writes. The readers take a span and an offset; the caller checks the bounds.

inline std::uint16_t ReadUint16Le(std::span<const std::uint8_t> bytes, std::uint64_t offset) {
  return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

inline std::uint32_t ReadUint32Le(std::span<const std::uint8_t> bytes, std::uint64_t offset) {
  return bytes[offset] | (std::uint32_t{bytes[offset + 1]} << 8) |
         (std::uint32_t{bytes[offset + 2]} << 16) | (std::uint32_t{bytes[offset + 3]} << 24);
}

inline std::uint64_t ReadUint64Le(std::span<const std::uint8_t> bytes, std::uint64_t offset) {
  return ReadUint32Le(bytes, offset) | (std::uint64_t{ReadUint32Le(bytes, offset + 4)} << 32);
}

inline void PutUint16Le(std::uint8_t* at, std::uint16_t value) {
  at[0] = static_cast<std::uint8_t>(value);
  at[1] = static_cast<std::uint8_t>(value >> 8);
}

inline void PutUint32Le(std::uint8_t* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline void AppendUint32Le(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace tarvelin {

// Little-endian values at p, whatever the alignment.
inline std::uint16_t LoadU16(const std::uint8_t* p) {
  // Bytes 34 12 (hex) give 0x1234.
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
inline std::uint32_t LoadU32(const std::uint8_t* p) {
  // Each byte is widened before its shift: as a plain int, a p[3] of 0x80 or more would reach the
  // sign bit.
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
         std::uint32_t{p[3]} << 24;
}
inline std::uint64_t LoadU64(const std::uint8_t* p) {
  return std::uint64_t{LoadU32(p)} | std::uint64_t{LoadU32(p + 4)} << 32;
}
// The cast keeps the bit pattern, so four FF bytes give -1.
inline std::int32_t LoadI32(const std::uint8_t* p) { return static_cast<std::int32_t>(LoadU32(p)); }
inline std::int64_t LoadI64(const std::uint8_t* p) { return static_cast<std::int64_t>(LoadU64(p)); }

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace tarvelin {

// A chunk type as its four bytes read big-endian.
using PngChunkType = std::uint32_t;

constexpr PngChunkType MakeChunkType(const char (&name)[5]) {
  return (PngChunkType{static_cast<std::uint8_t>(name[0])} << 24) |
         (PngChunkType{static_cast<std::uint8_t>(name[1])} << 16) |
         (PngChunkType{static_cast<std::uint8_t>(name[2])} << 8) |
         PngChunkType{static_cast<std::uint8_t>(name[3])};
}

inline constexpr PngChunkType kChunkIhdr = MakeChunkType("IHDR");
inline constexpr PngChunkType kChunkPlte = MakeChunkType("PLTE");
inline constexpr PngChunkType kChunkIdat = MakeChunkType("IDAT");
inline constexpr PngChunkType kChunkIend = MakeChunkType("IEND");
inline constexpr PngChunkType kChunkTrns = MakeChunkType("tRNS");
inline constexpr PngChunkType kChunkGama = MakeChunkType("gAMA");
inline constexpr PngChunkType kChunkChrm = MakeChunkType("cHRM");

// A four-byte PNG integer, stored most significant byte first.
inline std::uint32_t ReadPngUint32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

// Critical chunks have an upper-case first letter (bit 5 of the first byte clear).
constexpr bool IsCritical(PngChunkType type) { return (type & 0x20000000u) == 0; }

// Walks the chunks of a PNG file held in memory, never reading past its end.
// Every call that reads raises Error with the PNG reader's message on failure.
class PngChunkReader {
 public:
  // Checks the 8-byte signature; raises the invalid header error when it is missing.
  explicit PngChunkReader(std::span<const std::uint8_t> file);

  // Reads the length and type of the next chunk and returns the type. Raises the
  // unexpected end error when the file ends before them.
  PngChunkType ReadChunkHeader();

  // Reads the data of the chunk whose header was read last and verifies its CRC.
  // Raises the CRC error when they do not match, or when the chunk runs past the
  // end of the file.
  std::span<const std::uint8_t> ReadChunkData();

  // Passes over the chunk whose header was read last without reading or checking it.
  void SkipChunk();

 private:
  std::span<const std::uint8_t> file_;
  std::size_t position_ = 0;
  std::uint32_t length_ = 0;
};

}  // namespace tarvelin

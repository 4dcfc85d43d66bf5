// SPDX-License-Identifier: MIT
#pragma once

#include <libdeflate.h>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "files/byte_source.h"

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

// Walks the chunks of a PNG file, never reading past its end. Every call that
// reads raises Error with the PNG reader's message on failure, and passes on the
// read errors of the source.
class PngChunkReader {
 public:
  // Checks the 8-byte signature; raises the invalid header error when it is missing.
  // source must outlive the reader.
  explicit PngChunkReader(ByteSource& source);

  // Reads the length and type of the next chunk and returns the type. Raises the
  // unexpected end error when the file ends before them.
  PngChunkType ReadChunkHeader();

  // The data length of the chunk whose header was read last.
  std::uint32_t ChunkLength() const { return length_; }

  // Reads the data of the chunk whose header was read last and verifies its CRC.
  // Raises the CRC error when they do not match, or when the chunk runs past the
  // end of the file. The span is valid until the next call.
  std::span<const std::uint8_t> ReadChunkData();

  // As ReadChunkData, handing the data to take(piece) in pieces of at most the
  // source's PieceSize(). A chunk of one piece is verified before take sees it;
  // a longer one only after take has seen all of it.
  template <typename Take>
  void ReadChunkPieces(Take take);

  // Passes over the chunk whose header was read last without reading or checking it.
  void SkipChunk();

 private:
  void CheckFits() const;
  void CheckCrc(std::uint32_t crc);

  ByteSource& source_;
  std::uint64_t position_ = 0;
  std::uint32_t length_ = 0;
  std::uint8_t type_[4] = {};
};

template <typename Take>
void PngChunkReader::ReadChunkPieces(Take take) {
  if (length_ <= source_.PieceSize()) {
    take(ReadChunkData());
    return;
  }
  CheckFits();
  std::uint32_t crc = libdeflate_crc32(0, type_, sizeof type_);
  for (std::uint32_t done = 0; done < length_;) {
    const std::size_t size = std::min<std::size_t>(source_.PieceSize(), length_ - done);
    const std::span<const std::uint8_t> piece = source_.Read(position_ + done, size);
    crc = libdeflate_crc32(crc, piece.data(), piece.size());
    take(piece);
    done += static_cast<std::uint32_t>(size);
  }
  CheckCrc(crc);
}

}  // namespace tarvelin

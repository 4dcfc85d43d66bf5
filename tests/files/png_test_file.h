// SPDX-License-Identifier: MIT
// Builds small PNG files for the reader's tests, chunk by chunk, with zlib.
#pragma once

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/file_bytes.h"
#include "files/png/png_decode_streaming.h"
#include "files/png/png_reader.h"
#include "image/bitmap32.h"
#include "support/temp_dir.h"

namespace tarvelin::testing {

using Bytes = std::vector<std::uint8_t>;

inline void AppendUint32(Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// A copy of bytes with change(copy) made to it.
template <typename Change>
Bytes Changed(Bytes bytes, Change change) {
  change(bytes);
  return bytes;
}

// The zlib stream of data (level 9).
inline Bytes Zlib(const Bytes& data) {
  uLongf size = compressBound(data.size());
  Bytes out(size);
  compress2(out.data(), &size, data.data(), data.size(), 9);
  out.resize(size);
  return out;
}

// A PNG file made chunk by chunk; every chunk gets its correct CRC unless told otherwise.
class PngFile {
 public:
  PngFile() : bytes_{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'} {}

  PngFile& Chunk(std::string_view type, const Bytes& data) {
    return ChunkWithLength(type, data, static_cast<std::uint32_t>(data.size()));
  }
  // A chunk whose length field says length, whatever data holds.
  PngFile& ChunkWithLength(std::string_view type, const Bytes& data, std::uint32_t length) {
    AppendUint32(bytes_, length);
    const std::size_t start = bytes_.size();
    bytes_.insert(bytes_.end(), type.begin(), type.end());
    bytes_.insert(bytes_.end(), data.begin(), data.end());
    AppendUint32(bytes_,
                 static_cast<std::uint32_t>(crc32(0, &bytes_[start], bytes_.size() - start)));
    return *this;
  }
  PngFile& Ihdr(std::uint32_t width, std::uint32_t height, int bit_depth, int colour_type,
                int interlace = 0, int compression = 0, int filter = 0) {
    Bytes data;
    AppendUint32(data, width);
    AppendUint32(data, height);
    data.insert(data.end(),
                {static_cast<std::uint8_t>(bit_depth), static_cast<std::uint8_t>(colour_type),
                 static_cast<std::uint8_t>(compression), static_cast<std::uint8_t>(filter),
                 static_cast<std::uint8_t>(interlace)});
    return Chunk("IHDR", data);
  }
  // One "IDAT" chunk with the zlib stream of the raw rows (filter bytes included).
  PngFile& Idat(const Bytes& rows) { return Chunk("IDAT", Zlib(rows)); }
  PngFile& Iend() { return Chunk("IEND", {}); }
  // Flips a bit of the last chunk's CRC.
  PngFile& BreakLastCrc() {
    bytes_.back() ^= 1;
    return *this;
  }
  PngFile& Raw(const Bytes& data) {
    bytes_.insert(bytes_.end(), data.begin(), data.end());
    return *this;
  }

  const Bytes& bytes() const { return bytes_; }

 private:
  Bytes bytes_;
};

// A 16-bit value as two bytes, high first.
inline Bytes Be16(std::initializer_list<int> values) {
  Bytes out;
  for (int v : values) {
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
  }
  return out;
}

// A piece size that splits chunk headers, CRCs and the zlib header.
inline constexpr std::size_t kSmallPiece = 5;

// file decoded as ReadPngFile reads it from disk, in pieces of kSmallPiece bytes.
inline TBitmap32 ReadInPieces(const Bytes& file) {
  const TempDir dir;
  const std::string path = dir.File("in.png");
  WriteFile(path, file);
  return ReadPngFile(FileBytes(path), UINT64_MAX, kMaxPixels, kSmallPiece);
}

// Decodes file with DecodePng and checks that the streaming reference, and the
// file read from disk in small pieces, give the same pixels.
inline TBitmap32 DecodeChecked(const Bytes& file) {
  TBitmap32 picture = DecodePng(file);
  const TBitmap32 reference = DecodePngStreaming(file);
  const TBitmap32 in_pieces = ReadInPieces(file);
  for (const TBitmap32* other : {&reference, &in_pieces}) {
    EXPECT_EQ(picture.Width(), other->Width());
    EXPECT_EQ(picture.Height(), other->Height());
    EXPECT_TRUE(std::equal(picture.Bits(), picture.Bits() + picture.PixelCount(), other->Bits()))
        << "DecodePng disagrees with " << (other == &reference ? "streaming" : "reading in pieces");
  }
  return picture;
}

// The message DecodePng fails with ("" when it decodes), checked against the
// streaming reference and the file read from disk in small pieces.
inline std::string DecodeError(const Bytes& file) {
  std::string messages[3];
  try {
    DecodePng(file);
  } catch (const Error& error) {
    messages[0] = error.what();
  }
  try {
    DecodePngStreaming(file);
  } catch (const Error& error) {
    messages[1] = error.what();
  }
  try {
    ReadInPieces(file);
  } catch (const Error& error) {
    messages[2] = error.what();
  }
  EXPECT_EQ(messages[0], messages[1]) << "DecodePng and the streaming path disagree";
  EXPECT_EQ(messages[0], messages[2]) << "DecodePng disagrees with reading in pieces";
  return messages[0];
}

}  // namespace tarvelin::testing

// SPDX-License-Identifier: MIT
#include "files/png/png_chunk_reader.h"

#include <algorithm>
#include <cstring>

#include "files/reader_messages.h"

namespace tarvelin {

namespace {

// Steps through a PNG file chunk by chunk, checking the signature once and a chunk's CRC when its
// data is read. The position stands at a chunk's header before ReadChunkHeader and at its data
// afterwards; reading or skipping the data moves it past the CRC to the next header, so header and
// data calls must alternate. The last header's length and type are kept for the data calls.
constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kHeaderSize = 8;  // length and type
constexpr std::size_t kCrcSize = 4;

}  // namespace

PngChunkReader::PngChunkReader(ByteSource& source) : source_(source) {
  if (source.Size() < sizeof kSignature) throw PngError(PngFault::kInvalidSignature);
  const std::span<const std::uint8_t> start = source.Read(0, sizeof kSignature);
  if (!std::equal(std::begin(kSignature), std::end(kSignature), start.begin())) {
    throw PngError(PngFault::kInvalidSignature);
  }
  position_ = sizeof kSignature;
}

PngChunkType PngChunkReader::ReadChunkHeader() {
  // The position never passes the file's size, so this subtraction cannot wrap.
  if (source_.Size() - position_ < kHeaderSize) throw PngError(PngFault::kUnexpectedEnd);
  const std::span<const std::uint8_t> header = source_.Read(position_, kHeaderSize);
  length_ = ReadPngUint32(&header[0]);
  // The raw type bytes are kept because the CRC covers them and the data, but not the length.
  std::memcpy(type_, &header[4], sizeof type_);
  position_ += kHeaderSize;
  return ReadPngUint32(type_);
}

void PngChunkReader::CheckFits() const {
  // A chunk cut short cannot match its CRC: report it as the mismatch it is.
  if (source_.Size() - position_ < std::uint64_t{length_} + kCrcSize) {
    throw PngError(PngFault::kCrcError);
  }
}

void PngChunkReader::CheckCrc(std::uint32_t crc) {
  const std::span<const std::uint8_t> stored = source_.Read(position_ + length_, kCrcSize);
  if (crc != ReadPngUint32(stored.data())) throw PngError(PngFault::kCrcError);
  position_ += std::uint64_t{length_} + kCrcSize;
}

std::span<const std::uint8_t> PngChunkReader::ReadChunkData() {
  CheckFits();
  // The data and its CRC in one read.
  const std::span<const std::uint8_t> data_and_crc =
      source_.Read(position_, std::size_t{length_} + kCrcSize);
  const std::uint32_t crc =
      libdeflate_crc32(libdeflate_crc32(0, type_, sizeof type_), data_and_crc.data(), length_);
  if (crc != ReadPngUint32(&data_and_crc[length_])) throw PngError(PngFault::kCrcError);
  position_ += std::uint64_t{length_} + kCrcSize;
  return data_and_crc.first(length_);
}

void PngChunkReader::SkipChunk() {
  // A chunk that overruns the file leaves the position at its end, so the next ReadChunkHeader
  // raises the unexpected end error.
  position_ += std::min(source_.Size() - position_, std::uint64_t{length_} + kCrcSize);
}

}  // namespace tarvelin

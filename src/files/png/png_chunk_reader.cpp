// SPDX-License-Identifier: MIT
#include "files/png/png_chunk_reader.h"

#include <libdeflate.h>
#include <algorithm>

#include "files/reader_messages.h"

namespace tarvelin {

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kHeaderSize = 8;  // length and type
constexpr std::size_t kCrcSize = 4;

}  // namespace

PngChunkReader::PngChunkReader(std::span<const std::uint8_t> file) : file_(file) {
  if (file.size() < sizeof kSignature ||
      !std::equal(std::begin(kSignature), std::end(kSignature), file.begin())) {
    throw PngError(PngFault::kInvalidSignature);
  }
  position_ = sizeof kSignature;
}

PngChunkType PngChunkReader::ReadChunkHeader() {
  if (file_.size() - position_ < kHeaderSize) throw PngError(PngFault::kUnexpectedEnd);
  length_ = ReadPngUint32(&file_[position_]);
  const PngChunkType type = ReadPngUint32(&file_[position_ + 4]);
  position_ += kHeaderSize;
  return type;
}

std::span<const std::uint8_t> PngChunkReader::ReadChunkData() {
  // A chunk cut short cannot match its CRC: report it as the mismatch it is.
  if (file_.size() - position_ < std::size_t{length_} + kCrcSize) {
    throw PngError(PngFault::kCrcError);
  }
  const std::uint8_t* type_and_data = &file_[position_ - 4];
  const std::uint32_t stored_crc = ReadPngUint32(&file_[position_ + length_]);
  if (libdeflate_crc32(0, type_and_data, std::size_t{length_} + 4) != stored_crc) {
    throw PngError(PngFault::kCrcError);
  }
  const std::span<const std::uint8_t> data = file_.subspan(position_, length_);
  position_ += std::size_t{length_} + kCrcSize;
  return data;
}

void PngChunkReader::SkipChunk() {
  position_ += std::min(file_.size() - position_, std::size_t{length_} + kCrcSize);
}

}  // namespace tarvelin

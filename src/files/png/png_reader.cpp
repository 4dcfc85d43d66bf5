// SPDX-License-Identifier: MIT
#include "files/png/png_reader.h"

#include <optional>
#include <utility>

#include "files/byte_source.h"
#include "files/png/fast/png_decode_fast.h"
#include "files/png/png_chunk_reader.h"
#include "files/png/png_chunk_walk.h"
#include "files/png/png_decode_streaming.h"

namespace tarvelin {

TBitmap32 DecodePng(std::span<const std::uint8_t> file, std::int64_t max_pixels) {
  // The fast path gives the reference's picture or nothing; every failure is
  // the reference's to report.
  MemoryByteSource source(file);
  if (std::optional<TBitmap32> picture = DecodePngFast(source, max_pixels)) {
    return std::move(*picture);
  }
  return DecodePngStreaming(file, max_pixels);
}

TBitmap32 ReadPngFile(const FileBytes& file, std::uint64_t max_file_bytes, std::int64_t max_pixels,
                      std::size_t piece_size) {
  // A file beyond the limit is refused by ReadAll, unread.
  if (file.Size() <= max_file_bytes) {
    FileByteSource source(file, piece_size);
    if (std::optional<TBitmap32> picture = DecodePngFast(source, max_pixels)) {
      return std::move(*picture);
    }
  }
  return DecodePngStreaming(file.ReadAll(max_file_bytes), max_pixels);
}

void CheckPngStart(std::span<const std::uint8_t> head) {
  // The signature, then the chunk's length and type, its data, its CRC.
  constexpr std::size_t kIhdrLengthAt = 8;
  constexpr std::uint32_t kIhdrLength = kPngStartBytes - 8 - 8 - 4;
  MemoryByteSource source(head);
  PngChunkReader reader(source);
  if (head.size() < kPngStartBytes || ReadPngUint32(&head[kIhdrLengthAt]) != kIhdrLength) return;
  ReadIhdrChunk(reader);
}

}  // namespace tarvelin

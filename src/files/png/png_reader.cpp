// SPDX-License-Identifier: MIT
#include "files/png/png_reader.h"

#include <optional>
#include <utility>
#include <vector>

#include "files/png/png_chunk_reader.h"
#include "files/png/png_chunk_walk.h"
#include "files/png/png_decode_paths.h"

namespace tarvelin {

TBitmap32 DecodePng(std::span<const std::uint8_t> file, std::int64_t max_pixels) {
  // The one-call inflate is taken only when it is sure to agree with streaming;
  // anything else, every failure included, is decided by the streaming path.
  if (std::optional<TBitmap32> picture = DecodePngInOneCall(file, max_pixels)) {
    return std::move(*picture);
  }
  return DecodePngStreaming(file, max_pixels);
}

TBitmap32 DecodePng(std::vector<std::uint8_t>&& file, std::int64_t max_pixels) {
  std::vector<std::uint8_t> owned = std::move(file);  // freed with the call
  return DecodePngInsideFile(owned, max_pixels);
}

void CheckPngStart(std::span<const std::uint8_t> head) {
  // The signature, then the chunk's length and type, its data, its CRC.
  constexpr std::size_t kIhdrLengthAt = 8;
  constexpr std::uint32_t kIhdrLength = kPngStartBytes - 8 - 8 - 4;
  PngChunkReader reader(head);
  if (head.size() < kPngStartBytes || ReadPngUint32(&head[kIhdrLengthAt]) != kIhdrLength) return;
  ReadIhdrChunk(reader);
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "files/png/png_chunk_walk.h"

#include "files/reader_messages.h"

namespace tarvelin {

namespace {

constexpr std::size_t kMaxPaletteBytes = 3 * 256;
constexpr std::size_t kMaxTransparencyBytes = 256;

}  // namespace

PngHeader ReadIhdrChunk(PngChunkReader& reader, std::int64_t max_pixels) {
  if (reader.ReadChunkHeader() != kChunkIhdr) {
    throw PngUnsupportedError("IHDR chunk is not the first");
  }
  return ParsePngHeader(reader.ReadChunkData(), max_pixels);
}

PngImageInfo WalkPngChunks(std::span<const std::uint8_t> file, PngDataSink& sink,
                           std::int64_t max_pixels) {
  PngChunkReader reader(file);
  PngImageInfo info;
  info.header = ReadIhdrChunk(reader, max_pixels);
  sink.Start(info.header);

  bool seen_data = false;
  bool in_data = false;
  for (;;) {
    const PngChunkType type = reader.ReadChunkHeader();
    if (in_data && type != kChunkIdat && sink.EndOfRun()) {
      throw PngError(PngFault::kMissingImageParts);
    }
    in_data = type == kChunkIdat;
    if (type == kChunkChrm) {
      reader.SkipChunk();
      continue;
    }
    const std::span<const std::uint8_t> data = reader.ReadChunkData();
    if (type == kChunkIdat) {
      seen_data = true;
      sink.Add(data);
    } else if (type == kChunkIend) {
      if (!seen_data) throw PngError(PngFault::kNoImageData);
      return info;
    } else if (type == kChunkPlte) {
      if (data.size() % 3 != 0 || data.size() > kMaxPaletteBytes) {
        throw PngError(PngFault::kInvalidPalette);
      }
      info.colours.palette = data;
    } else if (type == kChunkTrns) {
      if (data.size() > kMaxTransparencyBytes) throw PngError(PngFault::kInvalidPalette);
      info.colours.transparency = data;
    } else if (type == kChunkGama) {
      // A chunk too short to hold its value is passed over like other ancillary chunks.
      if (data.size() >= 4) info.colours.gamma = ReadPngUint32(data.data());
    } else if (IsCritical(type) && type != kChunkIhdr) {
      // A repeated "IHDR" is known but, like other chunks, cannot change the image.
      throw PngError(PngFault::kUnknownCriticalChunk);
    }
  }
}

}  // namespace tarvelin

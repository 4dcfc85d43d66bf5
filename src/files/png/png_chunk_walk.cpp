// SPDX-License-Identifier: MIT
#include "files/png/png_chunk_walk.h"

#include "files/reader_messages.h"

namespace tarvelin {

namespace {

constexpr std::size_t kMaxPaletteBytes = 3 * 256;
constexpr std::size_t kMaxTransparencyBytes = 256;

void Ignore(std::span<const std::uint8_t>) {}

}  // namespace

PngHeader ReadIhdrChunk(PngChunkReader& reader, std::int64_t max_pixels) {
  if (reader.ReadChunkHeader() != kChunkIhdr) {
    throw PngUnsupportedError("IHDR chunk is not the first");
  }
  return ParsePngHeader(reader.ReadChunkData(), max_pixels);
}

// The loop runs until "IEND" returns or something is raised; a file that ends earlier fails in
// ReadChunkHeader.
PngImageInfo WalkPngChunks(ByteSource& source, PngDataSink& sink, std::int64_t max_pixels) {
  PngChunkReader reader(source);
  PngImageInfo info;
  info.header = ReadIhdrChunk(reader, max_pixels);
  // The sink gets the colours while they are still empty; the loop fills them in, so during Add it
  // sees only those of chunks already read.
  sink.Start(info.header, info.colours);

  bool seen_data = false;
  bool in_data = false;
  for (;;) {
    const PngChunkType type = reader.ReadChunkHeader();
    // Here in_data still describes the previous chunk, so this must come before its update. IDAT,
    // IDAT, gAMA, IDAT, IEND asks the sink twice: at gAMA and at IEND.
    if (in_data && type != kChunkIdat && sink.EndOfRun()) {
      throw PngError(PngFault::kMissingImageParts);
    }
    in_data = type == kChunkIdat;
    if (type == kChunkChrm) {
      reader.SkipChunk();
      continue;
    }
    if (type == kChunkIdat) {
      reader.ReadChunkPieces([&sink](std::span<const std::uint8_t> piece) { sink.Add(piece); });
      seen_data = true;
    } else if (type == kChunkIend) {
      reader.ReadChunkPieces(Ignore);
      if (!seen_data) throw PngError(PngFault::kNoImageData);
      return info;
    } else if (type == kChunkPlte || type == kChunkTrns) {
      const std::size_t length = reader.ChunkLength();
      // An empty palette passes, as do 768 bytes; 769 and 771 do not.
      const bool valid = type == kChunkPlte ? length % 3 == 0 && length <= kMaxPaletteBytes
                                            : length <= kMaxTransparencyBytes;
      if (!valid) {
        // Read through first, so that a wrong CRC is reported ahead of the bad length.
        reader.ReadChunkPieces(Ignore);
        throw PngError(PngFault::kInvalidPalette);
      }
      const std::span<const std::uint8_t> data = reader.ReadChunkData();
      (type == kChunkPlte ? info.colours.palette : info.colours.transparency)
          .emplace(data.begin(), data.end());
    } else if (type == kChunkGama) {
      // A chunk too short to hold its value is passed over like other ancillary chunks.
      std::uint8_t value[4];
      std::size_t held = 0;
      // The value may be split between pieces, so held counts across calls. Bytes past the fourth
      // are dropped but still count towards the CRC.
      reader.ReadChunkPieces([&](std::span<const std::uint8_t> piece) {
        for (std::size_t i = 0; i < piece.size() && held < sizeof value; ++i)
          value[held++] = piece[i];
      });
      if (held == sizeof value) info.colours.gamma = ReadPngUint32(value);
    } else {
      // The CRC is verified before an unknown critical chunk is refused.
      reader.ReadChunkPieces(Ignore);
      // A repeated "IHDR" is known but, like other chunks, cannot change the image.
      if (IsCritical(type) && type != kChunkIhdr) throw PngError(PngFault::kUnknownCriticalChunk);
    }
  }
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

#include "files/png/png_chunk_reader.h"
#include "files/png/png_header.h"
#include "files/png/png_pixels.h"

namespace tarvelin {

// Receives the compressed image data during the chunk walk.
class PngDataSink {
 public:
  virtual ~PngDataSink() = default;
  // Called once, after "IHDR", before any data. colours: the walk's own, filled
  // in as it goes on; valid until the walk returns.
  virtual void Start(const PngHeader& header, const PngColourChunks& colours) = 0;
  // Called with the data of each "IDAT" chunk, in file order.
  virtual void Add(std::span<const std::uint8_t> data) = 0;
  // Called when a chunk other than "IDAT" follows an "IDAT" chunk: returns whether
  // the image data still needs more input.
  virtual bool EndOfRun() = 0;
};

// What the walk learnt about the image besides its data.
struct PngImageInfo {
  PngHeader header;
  PngColourChunks colours;
};

// Reads the first chunk after the signature, which must be a valid "IHDR", and
// parses it. Raises Error with the PNG reader's message when it is not (the
// header's size against max_pixels).
PngHeader ReadIhdrChunk(PngChunkReader& reader, std::int64_t max_pixels = kMaxPixels);

// Walks the chunks of a whole PNG file from the signature to "IEND", verifying
// every CRC (except that "cHRM" is passed over unread), and hands the image data
// to sink, each chunk's after its CRC is verified unless the chunk is longer than
// the source's PieceSize(). Raises Error with the PNG reader's message for every
// structural failure (the header's against max_pixels), and passes on what the
// source and sink raise.
PngImageInfo WalkPngChunks(ByteSource& source, PngDataSink& sink,
                           std::int64_t max_pixels = kMaxPixels);

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "files/png/png_decode_streaming.h"

#include <optional>

#include "files/byte_source.h"
#include "files/png/png_chunk_walk.h"
#include "files/png/png_inflate.h"
#include "files/png/png_interlace.h"
#include "files/png/png_picture.h"

namespace tarvelin {

namespace {

// Inflates the data as the chunks arrive.
class StreamingSink : public PngDataSink {
 public:
  // ImageDataSize needs the parsed header, so the inflater is built only here; Add, EndOfRun and
  // Take dereference it and rely on Start having run.
  void Start(const PngHeader& header, const PngColourChunks&) override {
    inflater_.emplace(ImageDataSize(header));
  }
  void Add(std::span<const std::uint8_t> data) override { inflater_->Feed(data); }
  // True while the zlib stream has not reached its end.
  bool EndOfRun() override { return !inflater_->Complete(); }
  PngImageData Take() { return inflater_->Take(); }

 private:
  std::optional<PngStreamInflater> inflater_;
};

}  // namespace

TBitmap32 DecodePngStreaming(std::span<const std::uint8_t> file, std::int64_t max_pixels) {
  StreamingSink sink;
  MemoryByteSource source(file);
  const PngImageInfo info = WalkPngChunks(source, sink, max_pixels);
  // Take empties the inflater, so it follows the walk; data then owns the bytes that
  // AssemblePicture unfilters in place.
  PngImageData data = sink.Take();
  return AssemblePicture(info, {data.bytes.get(), data.size});
}

}  // namespace tarvelin

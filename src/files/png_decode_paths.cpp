// SPDX-License-Identifier: MIT
#include "files/png_decode_paths.h"

#include <vector>

#include "colour/error.h"
#include "files/png_chunk_walk.h"
#include "files/png_inflate.h"
#include "files/png_interlace.h"
#include "files/png_picture.h"

namespace tarvelin {

namespace {

// Deflate cannot expand data more than about 1032 times (a 258-byte match in
// two bits); a header that calls for more data than that from what the file
// holds cannot be satisfied, and is left to the streaming path to report.
constexpr std::size_t kMaxInflateRatio = 1032;
constexpr std::size_t kInflateSlack = 1024;

// Collects the first run of consecutive "IDAT" chunks for one inflate call.
// Whatever follows the run is never part of the image data: the streaming path
// fails where the run does not complete the image, and ignores later chunks where
// it does.
class IdatRunCollector : public PngDataSink {
 public:
  void Start(const PngHeader& header) override { image_size_ = ImageDataSize(header); }
  void Add(std::span<const std::uint8_t> data) override {
    if (!run_closed_) pieces_.push_back(data);
  }
  bool EndOfRun() override {
    run_closed_ = true;
    return false;
  }

  // Inflates the run into the image data. Empty when the run does not hold
  // exactly the image data in a valid stream.
  std::optional<PngImageData> Inflate() const {
    std::size_t compressed = 0;
    for (const auto& piece : pieces_) compressed += piece.size();
    if (image_size_ / kMaxInflateRatio > compressed + kInflateSlack) return std::nullopt;
    std::vector<std::uint8_t> joined;
    std::span<const std::uint8_t> stream;
    if (pieces_.size() == 1) {
      stream = pieces_.front();
    } else {
      joined.reserve(compressed);
      for (const auto& piece : pieces_) joined.insert(joined.end(), piece.begin(), piece.end());
      stream = joined;
    }
    PngImageData data{AllocateImageBytes(image_size_), image_size_};
    if (!data.bytes || !InflateWhole(stream, {data.bytes.get(), data.size})) return std::nullopt;
    return data;
  }

 private:
  std::size_t image_size_ = 0;
  std::vector<std::span<const std::uint8_t>> pieces_;
  bool run_closed_ = false;
};

// Inflates the data as the chunks arrive: the reference that decides every outcome.
class StreamingSink : public PngDataSink {
 public:
  void Start(const PngHeader& header) override { inflater_.emplace(ImageDataSize(header)); }
  void Add(std::span<const std::uint8_t> data) override { inflater_->Feed(data); }
  bool EndOfRun() override { return !inflater_->Complete(); }
  PngImageData Take() { return inflater_->Take(); }

 private:
  std::optional<PngStreamInflater> inflater_;
};

}  // namespace

std::optional<TBitmap32> DecodePngInOneCall(std::span<const std::uint8_t> file) {
  IdatRunCollector collector;
  std::optional<PngImageData> data;
  PngImageInfo info;
  try {
    info = WalkPngChunks(file, collector);
    data = collector.Inflate();
  } catch (const Error&) {
    return std::nullopt;
  }
  if (!data) return std::nullopt;
  return AssemblePicture(info, {data->bytes.get(), data->size});
}

TBitmap32 DecodePngStreaming(std::span<const std::uint8_t> file) {
  StreamingSink sink;
  const PngImageInfo info = WalkPngChunks(file, sink);
  PngImageData data = sink.Take();
  return AssemblePicture(info, {data.bytes.get(), data.size});
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "files/png/png_decode_paths.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/error.h"
#include "files/png/png_chunk_walk.h"
#include "files/png/png_inflate.h"
#include "files/png/png_interlace.h"
#include "files/png/png_picture.h"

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

  // Whether the run is long enough to inflate to the image data at all.
  bool CanHoldImageData() const {
    return image_size_ / kMaxInflateRatio <= CompressedSize() + kInflateSlack;
  }

  // Inflates the run into out, exactly the image data's size. False when the
  // run does not hold exactly the image data in a valid stream, or when memory
  // to join its pieces cannot be had.
  bool InflateInto(std::span<std::uint8_t> out) const {
    if (pieces_.size() == 1) return InflateWhole(pieces_.front(), out);
    const std::size_t compressed = CompressedSize();
    if (compressed == 0) return false;
    const PngImageBytes joined = AllocateImageBytes(compressed);
    if (!joined) return false;
    std::uint8_t* end = joined.get();
    for (const auto& piece : pieces_) end = std::copy(piece.begin(), piece.end(), end);
    return InflateWhole({joined.get(), compressed}, out);
  }

  // Inflates the run into a buffer of its own; empty on the same failures.
  std::optional<PngImageData> Inflate() const {
    PngImageData data{AllocateImageBytes(image_size_), image_size_};
    if (!data.bytes || !InflateInto({data.bytes.get(), data.size})) return std::nullopt;
    return data;
  }

 private:
  std::size_t CompressedSize() const {
    std::size_t size = 0;
    for (const auto& piece : pieces_) size += piece.size();
    return size;
  }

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

std::optional<TBitmap32> DecodePngInOneCall(std::span<const std::uint8_t> file,
                                            std::int64_t max_pixels) {
  IdatRunCollector collector;
  PngImageInfo info;
  std::optional<PngPictureInPlace> in_place;
  std::optional<PngImageData> data;
  try {
    info = WalkPngChunks(file, collector, max_pixels);
    if (!collector.CanHoldImageData()) return std::nullopt;
    in_place = PreparePictureInPlace(info.header);
    if (in_place) {
      if (!collector.InflateInto(in_place->data)) return std::nullopt;
    } else if (!(data = collector.Inflate())) {
      return std::nullopt;
    }
  } catch (const Error&) {
    return std::nullopt;
  }
  if (in_place) return AssemblePictureInPlace(info, std::move(*in_place));
  return AssemblePicture(info, {data->bytes.get(), data->size});
}

TBitmap32 DecodePngStreaming(std::span<const std::uint8_t> file, std::int64_t max_pixels) {
  StreamingSink sink;
  const PngImageInfo info = WalkPngChunks(file, sink, max_pixels);
  PngImageData data = sink.Take();
  return AssemblePicture(info, {data.bytes.get(), data.size});
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "files/png/png_decode_paths.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "base/error.h"
#include "files/png/png_chunk_walk.h"
#include "files/png/png_inflate.h"
#include "files/png/png_interlace.h"
#include "files/png/png_picture.h"
#include "files/reader_messages.h"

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

  // The run joined into a buffer of its own (empty when the memory cannot be had),
  // or the one piece as it is.
  std::span<const std::uint8_t> Joined(PngImageBytes& storage) const {
    if (pieces_.size() == 1) return pieces_.front();
    const std::size_t compressed = CompressedSize();
    if (compressed == 0 || !(storage = AllocateImageBytes(compressed))) return {};
    std::uint8_t* end = storage.get();
    for (const auto& piece : pieces_) end = std::copy(piece.begin(), piece.end(), end);
    return {storage.get(), compressed};
  }

  // The run joined inside file: only the run's own bytes are overwritten, so the
  // other chunks, which the walk's result points into, stay as they are.
  std::span<const std::uint8_t> JoinedInside(std::span<std::uint8_t> file) const {
    std::uint8_t* const start = file.data() + (pieces_.front().data() - file.data());
    std::uint8_t* end = start;
    for (const auto& piece : pieces_) {
      end =
          static_cast<std::uint8_t*>(std::memmove(end, piece.data(), piece.size())) + piece.size();
    }
    return {start, static_cast<std::size_t>(end - start)};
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

// The one-call path up to its inflate: the walk, and the memory for the image data.
struct OneCall {
  IdatRunCollector collector;
  PngImageInfo info;
  std::optional<PngPictureInPlace> in_place;
  PngImageData data;

  // False when the path cannot be taken; the streaming path decides then.
  bool Prepare(std::span<const std::uint8_t> file, std::int64_t max_pixels) {
    try {
      info = WalkPngChunks(file, collector, max_pixels);
      if (!collector.CanHoldImageData()) return false;
      in_place = PreparePictureInPlace(info.header);
      if (!in_place) {
        data.size = ImageDataSize(info.header);
        data.bytes = AllocateImageBytes(data.size);
        if (!data.bytes) return false;
      }
    } catch (const Error&) {
      return false;
    }
    return true;
  }

  // Inflates run, the image data, and builds the picture; empty where the
  // streaming path has to decide.
  std::optional<TBitmap32> Finish(std::span<const std::uint8_t> run) {
    const std::span<std::uint8_t> out =
        in_place ? in_place->data : std::span<std::uint8_t>(data.bytes.get(), data.size);
    switch (run.empty() ? WholeInflate::kUndecided : InflateWhole(run, out)) {
      case WholeInflate::kDone:
        break;
      // The whole file walked cleanly, so the streaming path fails at the stream's
      // end too: zlib finds the checksum wrong, or still wants data when the run ends.
      case WholeInflate::kBadChecksum:
        throw PngInflateError(Z_DATA_ERROR);
      case WholeInflate::kCutBeforeChecksum:
        throw PngError(PngFault::kMissingImageParts);
      case WholeInflate::kUndecided:
        in_place.reset();
        data = {};
        return std::nullopt;
    }
    if (in_place) return AssemblePictureInPlace(info, std::move(*in_place));
    return AssemblePicture(info, out);
  }
};

// What the streaming path makes of a file whose chunks walk cleanly and whose
// first run of image data is run: after the walk, only the inflate can fail.
TBitmap32 StreamRun(const PngImageInfo& info, std::span<const std::uint8_t> run) {
  PngStreamInflater inflater(ImageDataSize(info.header));
  inflater.Feed(run);
  if (!inflater.Complete()) throw PngError(PngFault::kMissingImageParts);
  PngImageData data = inflater.Take();
  return AssemblePicture(info, {data.bytes.get(), data.size});
}

}  // namespace

std::optional<TBitmap32> DecodePngInOneCall(std::span<const std::uint8_t> file,
                                            std::int64_t max_pixels) {
  OneCall call;
  if (!call.Prepare(file, max_pixels)) return std::nullopt;
  PngImageBytes joined;
  return call.Finish(call.collector.Joined(joined));
}

TBitmap32 DecodePngInsideFile(std::span<std::uint8_t> file, std::int64_t max_pixels) {
  OneCall call;
  if (!call.Prepare(file, max_pixels)) return DecodePngStreaming(file, max_pixels);
  const std::span<const std::uint8_t> run = call.collector.JoinedInside(file);
  if (std::optional<TBitmap32> picture = call.Finish(run)) return std::move(*picture);
  return StreamRun(call.info, run);
}

TBitmap32 DecodePngStreaming(std::span<const std::uint8_t> file, std::int64_t max_pixels) {
  StreamingSink sink;
  const PngImageInfo info = WalkPngChunks(file, sink, max_pixels);
  PngImageData data = sink.Take();
  return AssemblePicture(info, {data.bytes.get(), data.size});
}

}  // namespace tarvelin

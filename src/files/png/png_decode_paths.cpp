// SPDX-License-Identifier: MIT
#include "files/png/png_decode_paths.h"

#include <algorithm>
#include <new>
#include <system_error>
#include <utility>
#include <vector>

#include "base/error.h"
#include "files/png/png_chunk_walk.h"
#include "files/png/png_fast_inflate.h"
#include "files/png/png_inflate.h"
#include "files/png/png_interlace.h"
#include "files/png/png_picture.h"
#include "files/png/png_row_worker.h"
#include "files/reader_messages.h"

namespace tarvelin {

namespace {

// Deflate cannot expand data more than about 1032 times (a 258-byte match in
// two bits); a header that calls for more data than that from what the file
// holds cannot be satisfied, and is left to the streaming path to report.
constexpr std::size_t kMaxInflateRatio = 1032;
constexpr std::size_t kInflateSlack = 1024;

// Image data from this size on is made into rows on a second thread as it is
// inflated, fed to the inflater in pieces of kOverlapPiece. Smaller image data
// is inflated in one call once its run of chunks has been joined, unless the
// run is longer than twice the data (and a little), which no sensible encoder
// makes: the reference then decides.
constexpr std::size_t kOverlapBytes = std::size_t{4} << 20;
constexpr std::size_t kOverlapPiece = std::size_t{64} << 10;
constexpr std::size_t kJoinedRunSlack = std::size_t{64} << 10;

// Inflates the data as the chunks arrive: the reference that decides every outcome.
class StreamingSink : public PngDataSink {
 public:
  void Start(const PngHeader& header, const PngColourChunks&) override {
    inflater_.emplace(ImageDataSize(header));
  }
  void Add(std::span<const std::uint8_t> data) override { inflater_->Feed(data); }
  bool EndOfRun() override { return !inflater_->Complete(); }
  PngImageData Take() { return inflater_->Take(); }

 private:
  std::optional<PngStreamInflater> inflater_;
};

// Raised by FastSink where the fast path gives the file over to the reference.
struct GiveUp {};

// Inflates the first run of image data, into the picture's own memory where
// the layout allows: a large image's as it arrives, while a worker builds the
// rows; a small image's at the run's end, joined.
class FastSink : public PngDataSink {
 public:
  explicit FastSink(const ByteSource& source) : source_(source) {}

  void Start(const PngHeader& header, const PngColourChunks& colours) override {
    header_ = header;
    colours_ = &colours;
    const std::size_t image_size = ImageDataSize(header);
    // A header that calls for more data than the file can hold is left to the
    // reference to report, which needs memory only for the data that is there.
    if (image_size / kMaxInflateRatio > source_.Size() + kInflateSlack) throw GiveUp{};
    // Only a large image is worth a thread, which then has ISA-L's streaming
    // inflate to overlap.
    overlap_ = image_size >= kOverlapBytes;
    in_place_ = PreparePictureInPlace(header);
    if (in_place_) {
      out_ = in_place_->data;
    } else {
      data_.size = image_size;
      data_.bytes = AllocateImageBytes(image_size);
      if (!data_.bytes) throw GiveUp{};
      out_ = {data_.bytes.get(), data_.size};
      if (overlap_) picture_ = TBitmap32(header.width, header.height);
    }
    if (!overlap_) {
      max_joined_run_ = 2 * image_size + kJoinedRunSlack;
      joined_run_.reserve(
          static_cast<std::size_t>(std::min<std::uint64_t>(source_.Size(), max_joined_run_)));
      return;
    }
    inflater_.emplace(out_);
  }

  void Add(std::span<const std::uint8_t> data) override {
    if (run_ended_) return;
    if (!overlap_) {
      if (data.size() > max_joined_run_ - joined_run_.size()) throw GiveUp{};
      joined_run_.insert(joined_run_.end(), data.begin(), data.end());
      return;
    }
    // The colours are those found before the image data; the walk's end tells
    // whether any came after it.
    if (!worker_) {
      // The data's checksum is summed on the worker's thread as it takes the
      // rows, not on this one, which inflates.
      worker_.emplace(header_, *colours_, out_, in_place_ ? in_place_->picture : picture_);
      inflater_->CheckWith([this] { return worker_->DataSum(); });
    }
    // Pieces small enough that the worker follows closely.
    while (!data.empty()) {
      const std::span<const std::uint8_t> piece = data.first(std::min(data.size(), kOverlapPiece));
      if (!inflater_->Feed(piece)) throw GiveUp{};
      worker_->Progress(inflater_->Produced());
      data = data.subspan(piece.size());
    }
  }

  bool EndOfRun() override {
    // Later runs are passed over, as by the reference once the stream has ended.
    if (run_ended_) return false;
    run_ended_ = true;
    const FastInflate outcome =
        overlap_ ? inflater_->Finish() : InflateWholeImageData(joined_run_, out_);
    joined_run_ = {};
    switch (outcome) {
      case FastInflate::kDone:
        return false;
      // The run walked cleanly, so the reference fails at the stream's end too:
      // zlib finds the checksum wrong, or still wants data when the run ends.
      case FastInflate::kBadChecksum:
        decided_ = true;
        throw PngInflateError(Z_DATA_ERROR);
      case FastInflate::kCutBeforeChecksum:
        decided_ = true;
        return true;
      case FastInflate::kUndecided:
        break;
    }
    throw GiveUp{};
  }

  // Whether the error the walk raised is the reference's own.
  bool Decided() const { return decided_; }

  // Whether the picture can be built with info's colours: the worker built its
  // rows with the colours found before the image data.
  bool CanAssemble(const PngImageInfo& info) const {
    return !worker_ || worker_->Colours() == info.colours;
  }

  // The picture from the inflated data, once the walk is done.
  TBitmap32 Assemble(const PngImageInfo& info) {
    if (worker_) {
      worker_->Finish();
      return in_place_ ? std::move(in_place_->picture) : std::move(picture_);
    }
    if (in_place_) return AssemblePictureInPlace(info, std::move(*in_place_));
    return AssemblePicture(info, out_);
  }

 private:
  const ByteSource& source_;
  PngHeader header_;
  const PngColourChunks* colours_ = nullptr;
  bool overlap_ = false;
  std::optional<PngPictureInPlace> in_place_;
  PngImageData data_;
  TBitmap32 picture_;  // for the worker's rows, when not in place
  std::span<std::uint8_t> out_;
  std::optional<PngFastInflater> inflater_;  // a large image's
  std::vector<std::uint8_t> joined_run_;     // a small image's
  std::size_t max_joined_run_ = 0;
  bool run_ended_ = false;
  bool decided_ = false;
  // Last, so that it stops before the memory it works in goes.
  std::optional<PngRowWorker> worker_;
};

}  // namespace

std::optional<TBitmap32> DecodePngFast(ByteSource& source, std::int64_t max_pixels) {
  FastSink sink(source);
  PngImageInfo info;
  try {
    info = WalkPngChunks(source, sink, max_pixels);
  } catch (const GiveUp&) {
    return std::nullopt;
  } catch (const std::bad_alloc&) {
    // Small buffers of the walk or the inflater; the reference decides without them.
    return std::nullopt;
  } catch (const std::system_error&) {
    // No thread for the rows to be had.
    return std::nullopt;
  } catch (const Error&) {
    if (sink.Decided()) throw;
    return std::nullopt;
  }
  if (!sink.CanAssemble(info)) return std::nullopt;
  return sink.Assemble(info);
}

TBitmap32 DecodePngStreaming(std::span<const std::uint8_t> file, std::int64_t max_pixels) {
  StreamingSink sink;
  MemoryByteSource source(file);
  const PngImageInfo info = WalkPngChunks(source, sink, max_pixels);
  PngImageData data = sink.Take();
  return AssemblePicture(info, {data.bytes.get(), data.size});
}

}  // namespace tarvelin

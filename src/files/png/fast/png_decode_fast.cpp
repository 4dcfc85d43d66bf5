// SPDX-License-Identifier: MIT
#include "files/png/fast/png_decode_fast.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "files/png/fast/png_fast_inflate.h"
#include "files/png/fast/png_picture_in_place.h"
#include "files/png/fast/png_rgba_avx2.h"
#include "files/png/fast/png_row_worker.h"
#include "files/png/png_chunk_walk.h"
#include "files/png/png_inflate.h"
#include "files/png/png_interlace.h"
#include "files/png/png_picture.h"

namespace tarvelin {

namespace {

// Deflate cannot expand data more than about 1032 times (a 258-byte match in
// two bits); a header that calls for more data than that from what the file
// holds cannot be satisfied, and is left to the reference to report, which needs
// memory only for the data that is there.
constexpr std::size_t kMaxInflateRatio = 1032;
constexpr std::size_t kInflateSlack = 1024;

// Image data from this size on is made into rows on a second thread as it is
// inflated, fed to the inflater in pieces of kOverlapPiece, small enough that the
// worker follows closely. Smaller image data is inflated in one call once its run
// of chunks has been joined, unless the run is longer than twice the data (and a
// little), which no sensible encoder makes.
constexpr std::size_t kOverlapBytes = std::size_t{4} << 20;
constexpr std::size_t kOverlapPiece = std::size_t{64} << 10;
constexpr std::size_t kJoinedRunSlack = std::size_t{64} << 10;

// Raised by FastSink where the file is left to the reference.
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
    if (image_size / kMaxInflateRatio > source_.Size() + kInflateSlack) throw GiveUp{};
    overlap_ = image_size >= kOverlapBytes;
    in_place_ = PreparePictureInPlace(header);
    if (in_place_) {
      out_ = in_place_->data;
    } else {
      data_ = AllocateImageBytes(image_size);
      if (!data_) throw GiveUp{};
      out_ = {data_.get(), image_size};
      picture_ = TBitmap32(header.width, header.height);
    }
    if (overlap_) {
      inflater_.emplace(out_);
      return;
    }
    max_joined_run_ = 2 * image_size + kJoinedRunSlack;
    joined_run_.reserve(
        static_cast<std::size_t>(std::min<std::uint64_t>(source_.Size(), max_joined_run_)));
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
    if (!worker_) worker_.emplace(header_, *colours_, out_, Picture());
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
    if (!(overlap_ ? FinishRows() : InflateWholeImageData(joined_run_, out_))) throw GiveUp{};
    joined_run_ = {};
    return false;
  }

  // The picture from the inflated data, once the walk is done with info; nothing
  // where the worker built its rows with other colours than info's.
  std::optional<TBitmap32> Assemble(const PngImageInfo& info) {
    if (!run_ended_) return std::nullopt;
    if (overlap_) {
      if (worker_->Colours() != info.colours) return std::nullopt;
    } else {
      const PngPixelConverter converter(header_, info.colours, ConvertRgbaOverWhiteAvx2);
      AssemblePictureRows(header_, converter, out_.data(), Picture(),
                          [](std::size_t) { return true; });
    }
    return std::move(Picture());
  }

 private:
  TBitmap32& Picture() { return in_place_ ? in_place_->picture : picture_; }

  // Whether the stream's checksum holds for the rows the worker summed.
  bool FinishRows() {
    const std::optional<std::uint32_t> checksum = inflater_->Finish();
    if (!checksum || !worker_) return false;
    const std::optional<std::uint32_t> sum = worker_->Finish();
    return sum && *sum == *checksum;
  }

  const ByteSource& source_;
  PngHeader header_;
  const PngColourChunks* colours_ = nullptr;
  bool overlap_ = false;
  std::optional<PngPictureInPlace> in_place_;
  PngImageBytes data_;  // where the data goes when not in place
  TBitmap32 picture_;   // where the rows go then
  std::span<std::uint8_t> out_;
  std::optional<PngFastInflater> inflater_;  // a large image's
  std::vector<std::uint8_t> joined_run_;     // a small image's
  std::size_t max_joined_run_ = 0;
  bool run_ended_ = false;
  // Last, so that it stops before the memory it works in goes.
  std::optional<PngRowWorker> worker_;
};

}  // namespace

std::optional<TBitmap32> DecodePngFast(ByteSource& source, std::int64_t max_pixels) {
  FastSink sink(source);
  try {
    const PngImageInfo info = WalkPngChunks(source, sink, max_pixels);
    return sink.Assemble(info);
  } catch (const GiveUp&) {
  } catch (const std::exception&) {
    // A fault of the file or the source, memory or a thread that cannot be had:
    // the reference decides without what the fast path wanted.
  }
  return std::nullopt;
}

}  // namespace tarvelin

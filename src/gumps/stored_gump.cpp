// SPDX-License-Identifier: MIT
#include "gumps/stored_gump.h"

#include <libdeflate.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "gumps/gump_error.h"
#include "gumps/gump_rows.h"
#include "gumps/ranking_transform.h"
#include "gumps/walk_progress.h"

namespace tarvelin {

namespace {

// Deflate codes at least two bits for a match of at most 258 bytes.
constexpr std::int64_t kMaxInflateRatio = 1032;

// Lets the unique_ptr in Inflate free its decompressor, which happens when the thread that owns it
// ends.
struct FreeDecompressor {
  void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

std::vector<std::uint8_t> Inflate(const std::vector<std::uint8_t>& stored,
                                  std::int64_t inflated_length, const GumpSource& source) {
  // Tested before the output is allocated, so a false length cannot ask for huge memory. Dividing
  // the length avoids the overflow that multiplying the stored size could bring; as the division
  // rounds down, 10 stored bytes pass with up to 11351 and fail from 11352.
  if (inflated_length < 0 ||
      inflated_length / kMaxInflateRatio > static_cast<std::int64_t>(stored.size())) {
    throw GumpError(source, "claims to inflate " + std::to_string(stored.size()) + " bytes to " +
                                std::to_string(inflated_length) + ", which zlib cannot");
  }
  // A decompressor holds no state between calls; each thread keeps one.
  thread_local std::unique_ptr<libdeflate_decompressor, FreeDecompressor> decompressor;
  if (!decompressor) decompressor.reset(libdeflate_alloc_decompressor());
  if (!decompressor) throw Error("Not enough memory to inflate a gump");
  std::vector<std::uint8_t> out(static_cast<std::size_t>(inflated_length));
  std::size_t produced = 0;
  // Given a place for the produced count, libdeflate reports success even when the output falls
  // short, so the count is compared with the stated length below.
  const libdeflate_result result = libdeflate_zlib_decompress(
      decompressor.get(), stored.data(), stored.size(), out.data(), out.size(), &produced);
  if (result == LIBDEFLATE_INSUFFICIENT_SPACE) {
    throw GumpError(
        source, "inflates to more than its stated " + std::to_string(inflated_length) + " bytes");
  }
  if (result != LIBDEFLATE_SUCCESS) throw GumpError(source, "has a broken zlib stream");
  if (produced != out.size()) {
    throw GumpError(source, "inflates to " + std::to_string(produced) + " bytes, not its stated " +
                                std::to_string(inflated_length));
  }
  return out;
}

// Where the rows start in data and the gump's size: the location gives the
// size, or the data starts with it.
struct RowsPlace {
  std::size_t start;
  std::int64_t width;
  std::int64_t height;
};

RowsPlace PlaceRows(std::span<const std::uint8_t> data, const GumpLocation& location,
                    const GumpSource& source) {
  // A size from the location means the rows begin at byte 0. Otherwise two little-endian words
  // come first, width then height, read as signed: four 0xFF bytes give -1, not 4294967295.
  if (location.size) return {0, location.size->width, location.size->height};
  if (data.size() < 8) throw GumpError(source, "is too short to hold its size");
  return {8, static_cast<std::int32_t>(ReadUint32Le(data, 0)),
          static_cast<std::int32_t>(ReadUint32Le(data, 4))};
}

// The data of the gump at location with its compression undone; watcher, when
// given, is told of the ranking walk's output, and the threads beside undo
// parts of a long move-to-front stream.
std::vector<std::uint8_t> ReadData(const GumpFile& art, const GumpLocation& location,
                                   const GumpSource& source, WalkWatcher* watcher,
                                   std::span<BesideThread* const> beside) {
  if (!art.Holds(location.offset, location.stored_length)) {
    throw GumpError(source, "(" + std::to_string(location.stored_length) + " bytes at offset " +
                                std::to_string(location.offset) + ") lies outside the file of " +
                                std::to_string(art.Size()) + " bytes");
  }
  // The cast accepts any number, so the result is compared with each known compression before
  // anything is read.
  const auto compression = static_cast<GumpCompression>(location.compression);
  if (compression != GumpCompression::kStored && compression != GumpCompression::kZlib &&
      compression != GumpCompression::kZlibRanked) {
    throw GumpError(source, "has the unknown compression " + std::to_string(location.compression));
  }
  std::vector<std::uint8_t> data =
      art.ReadVector(location.offset, static_cast<std::size_t>(location.stored_length));
  // Stored data returns as it is, and its inflated_length is not looked at.
  if (compression == GumpCompression::kStored) return data;
  data = Inflate(data, location.inflated_length, source);
  if (compression == GumpCompression::kZlibRanked) {
    data = UndoRankingTransform(std::move(data), source, FastestListMoves(), watcher, beside);
  }
  return data;
}

// Decodes the rows on a BesideThread while the walk writes them.
class RowsBesideWalk final : public WalkWatcher {
 public:
  // Keeps references and the hue pointer, not copies, so all of them must outlive this object.
  RowsBesideWalk(BesideThread& thread, const GumpLocation& location, const GameHue* hue,
                 const GumpSource& source)
      : thread_(thread), location_(location), hue_(hue), source_(source) {}

  // The job writes to members of this object, so they must not go before it ends. When ReadData
  // raises before Start, there is no job to wait for.
  ~RowsBesideWalk() {
    if (started_) thread_.Wait();
  }

  WalkProgress& Start(std::span<const std::uint8_t> out) override {
    thread_.Run([this, out] {
      try {
        // The size may take the first 8 bytes of out, so they must be written before PlaceRows
        // reads them. An output of 5 bytes is waited for only up to 5, as more would never come.
        progress_.WaitFor(std::min<std::size_t>(8, out.size()));
        const RowsPlace place = PlaceRows(out, location_, source_);
        // Progress counts from the start of out but the rows from place.start, so that offset goes
        // along with it.
        bitmap_ = DecodeGumpBitmap(out.subspan(place.start), place.width, place.height, hue_,
                                   source_, {&progress_, place.start});
      } catch (const WalkStopped&) {
      } catch (...) {
        // Kept for Finish to raise on the reading thread. WalkStopped is dropped above, since the
        // walk's own error is already on its way there.
        error_ = std::current_exception();
      }
    });
    started_ = true;
    return progress_;
  }

  // Called after progress is stopped and before the walk's error frees out, so the job has let go
  // of the bytes by then.
  void Stop() override { thread_.Wait(); }

  // The bitmap, once the walk has written its output: what the thread made or
  // raised.
  TBitmap32 Finish() {
    // Must come before error_ and bitmap_ are read, as the job writes both. The bitmap is moved
    // out, so this serves one call.
    thread_.Wait();
    if (error_) std::rethrow_exception(error_);
    return std::move(bitmap_);
  }

 private:
  BesideThread& thread_;
  const GumpLocation& location_;
  const GameHue* hue_;
  const GumpSource& source_;
  bool started_ = false;
  WalkProgress progress_;
  TBitmap32 bitmap_;
  std::exception_ptr error_;
};

}  // namespace

StoredGump ReadStoredGump(const GumpFile& art, const GumpLocation& location,
                          const GumpSource& source) {
  std::vector<std::uint8_t> data = ReadData(art, location, source, nullptr, {});
  const RowsPlace place = PlaceRows(data, location, source);
  return {std::move(data), place.start, place.width, place.height};
}

TBitmap32 ReadGumpBitmap(const GumpFile& art, const GumpLocation& location, const GameHue* hue,
                         const GumpSource& source, std::span<BesideThread* const> threads) {
  if (threads.empty() ||
      location.compression != static_cast<std::int32_t>(GumpCompression::kZlibRanked)) {
    return ReadStoredGump(art, location, source).Bitmap(hue, source);
  }
  for (BesideThread* thread : threads) thread->Arm();
  // The first thread is also among those that undo the stream; UndoRankingTransform joins that
  // work before it calls Start.
  RowsBesideWalk rows(*threads.front(), location, hue, source);
  // The walk's output, read by the first thread until Finish.
  const std::vector<std::uint8_t> data = ReadData(art, location, source, &rows, threads);
  return rows.Finish();
}

GumpWords StoredGump::Words(const GumpSource& source) const {
  return DecodeGumpRows(Data(), width, height, source);
}

// Decodes on the calling thread from data already complete, so it passes no progress, unlike the
// job in RowsBesideWalk.
TBitmap32 StoredGump::Bitmap(const GameHue* hue, const GumpSource& source) const {
  return DecodeGumpBitmap(Data(), width, height, hue, source);
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
// The two threads of a large RLE decode each take over rows of the other's once
// their own are done, whichever of them is held up: a file whose reads on one
// thread wait, from some place in the codes on, until the other thread has read
// what only such a claim reads. An image with a wrong seam, or a thread that
// never claims, shows here.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <span>
#include <utility>
#include <vector>

#include "base/work_threads.h"
#include "files/bmp/bmp_header.h"
#include "files/bmp/bmp_palette.h"
#include "files/bmp/bmp_rle.h"
#include "files/bmp_fixture.h"
#include "files/bmp_rle_stream.h"
#include "support/pixels.h"

namespace tarvelin {
namespace {

using testing::BmpBytes;

// What the first thread's file (0) and the second's (1) have read, in order:
// the offset each read ends at.
struct ReadLog {
  struct Read {
    int reader;
    std::uint64_t end;
  };
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<Read> reads;
  // A decode that never lets a gated read go on ends soon after this anyway,
  // and shows it here.
  std::chrono::steady_clock::time_point gate_deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(5);
  bool gate_timed_out = false;
};

// Whether the gated reader may read from `from`, given the log so far.
using MayRead = std::function<bool(const std::vector<ReadLog::Read>&, std::uint64_t from)>;

// The file in pieces, as from disk; the reads of `gated` wait until may_read
// allows them, or the log's deadline.
class GatedSource final : public ByteSource {
 public:
  GatedSource(const std::vector<std::uint8_t>& file, ReadLog& log, int reader, int gated,
              MayRead may_read)
      : file_(file), log_(log), reader_(reader), gated_(gated), may_read_(std::move(may_read)) {}
  std::uint64_t Size() const override { return file_.size(); }
  bool InMemory() const override { return false; }
  std::size_t PieceSize() const override { return 4096; }
  std::span<const std::uint8_t> Read(std::uint64_t offset, std::size_t size) override {
    std::unique_lock lock(log_.mutex);
    if (reader_ == gated_ && !log_.changed.wait_until(lock, log_.gate_deadline, [&] {
          return may_read_(log_.reads, offset);
        })) {
      log_.gate_timed_out = true;
    }
    log_.reads.push_back({reader_, offset + size});
    log_.changed.notify_all();
    return std::span(file_).subspan(offset, size);
  }
  std::unique_ptr<ByteSource> Twin() const override {
    return std::make_unique<GatedSource>(file_, log_, reader_ + 1, gated_, may_read_);
  }

 private:
  const std::vector<std::uint8_t>& file_;
  ReadLog& log_;
  int reader_;
  int gated_;
  MayRead may_read_;
};

std::uint64_t FurthestRead(const std::vector<ReadLog::Read>& reads, int reader) {
  std::uint64_t furthest = 0;
  for (const ReadLog::Read read : reads) {
    if (read.reader == reader) furthest = std::max(furthest, read.end);
  }
  return furthest;
}

// Rows of runs and absolute runs (of 3 or more: fewer are other codes) alike in
// their bytes, each read whole: what
// share of the file a thread has read is what share of the rows it has.
std::vector<std::uint8_t> RowsOfRuns(int width, int height) {
  std::mt19937 random(5);
  std::vector<std::uint8_t> codes;
  for (int row = 0; row < height; ++row) {
    for (int x = 0; x < width;) {
      const int count = std::min(width - x, 3 + static_cast<int>(random() % 22));
      if (count >= 3 && random() % 4 == 0) {
        codes.insert(codes.end(), {0, static_cast<std::uint8_t>(count)});
        for (int i = 0; i < count; ++i) codes.push_back(static_cast<std::uint8_t>(random()));
        if (count % 2 == 1) codes.push_back(0);
      } else {
        codes.insert(codes.end(),
                     {static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(random())});
      }
      x += count;
    }
    codes.insert(codes.end(), {0, 0});
  }
  return codes;
}

TEST(DecodeBmpRle, EachThreadTakesOverRowsOfTheOtherWhenItIsHeldUp) {
  if (DefaultJobs() < 2) GTEST_SKIP() << "one processor: one thread decodes";
  const testing::RleStream stream{1021, 2100, false, 2100, 0};
  std::vector<std::uint8_t> colours;  // a different colour at each index
  for (int i = 0; i < 256; ++i)
    colours.insert(colours.end(), {std::uint8_t(i), std::uint8_t(~i), std::uint8_t(i * 7), 0});
  const std::vector<std::uint8_t> file =
      BmpBytes({.width = stream.width,
                .height = stream.height,
                .bit_count = 8,
                .compression = 1,
                .between = colours,
                .pixels = RowsOfRuns(stream.width, stream.height)});
  const BmpHeader header = ParseBmpHeader(file);
  const BmpPalette palette = ReadBmpPalette(file, header);
  const std::vector<std::uint8_t> codes(file.begin() + header.pixel_offset, file.end());
  const std::vector<TColor32> expected =
      testing::RlePixels(stream, codes, std::vector<TColor32>(palette.begin(), palette.end()));
  const std::uint64_t size = file.size();
  const auto share = [size](double part) { return static_cast<std::uint64_t>(size * part); };

  // The held-up thread goes on only once the other has read what it reads only
  // when it has taken over rows of the held-up one's.
  const struct {
    const char* name;
    int held_up;  // the thread whose reads wait
    MayRead may_read;
  } cases[] = {
      {"the second thread, in its rows, until the first has read on into them", 1,
       [&](const auto& reads, std::uint64_t from) {
         return from < share(0.6) || FurthestRead(reads, 0) > share(0.6);
       }},
      {"the first thread, early, until the second has done its rows and more", 0,
       [&](const auto& reads, std::uint64_t from) {
         if (from < share(0.2)) return true;
         bool second_done = false;
         for (const ReadLog::Read read : reads) {
           if (read.reader != 1) continue;
           if (read.end == size) second_done = true;
           // Its own rows start at about 0.6, balanced against the first's place;
           // then it claims the first's from about 0.4 on.
           if (second_done && read.end > share(0.5) && read.end < share(0.6)) return true;
         }
         return false;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReadLog log;
    GatedSource source(file, log, 0, c.held_up, c.may_read);
    TBitmap32 image(stream.width, stream.height);
    DecodeBmpRle(source, header, palette, image);
    const std::vector<TColor32> got = testing::PixelsOf(image);
    const auto differs = std::mismatch(got.begin(), got.end(), expected.begin());
    EXPECT_TRUE(differs.first == got.end())
        << "the first wrong pixel is on row " << (differs.first - got.begin()) / stream.width;
    EXPECT_FALSE(log.gate_timed_out) << "the other thread took over no rows";
  }
}

}  // namespace
}  // namespace tarvelin

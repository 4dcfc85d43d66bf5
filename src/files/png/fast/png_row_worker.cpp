// SPDX-License-Identifier: MIT
#include "files/png/fast/png_row_worker.h"

#include <libdeflate.h>

#include <cstdint>
#include <utility>

#include "files/png/fast/png_rgba_avx2.h"
#include "files/png/png_picture.h"
#include "image/large_buffer.h"

namespace tarvelin {

namespace {

constexpr std::size_t kInflateHistory = std::size_t{1} << 15;

}  // namespace

PngRowWorker::PngRowWorker(const PngHeader& header, PngColourChunks colours,
                           std::span<std::uint8_t> data, TBitmap32& picture)
    : colours_(std::move(colours)) {
  // The inflater writes data from its start on, and would otherwise take the
  // page faults of fresh memory itself; on the worker's own thread they would
  // hold up the rows of data that compresses far.
  prefault_.emplace([data] { PrefaultMemory(data.data(), data.size()); });
  rows_.emplace([this, header, data, &picture] { Run(header, data, picture); });
}

PngRowWorker::~PngRowWorker() {
  if (rows_) Release(true);
}

void PngRowWorker::Progress(std::size_t produced) {
  if (produced <= kInflateHistory) return;
  {
    const std::lock_guard lock(mutex_);
    ready_ = produced - kInflateHistory;
  }
  more_ready_.notify_one();
}

void PngRowWorker::Release(bool stop) {
  {
    const std::lock_guard lock(mutex_);
    ready_ = SIZE_MAX;
    stop_ = stop;
  }
  more_ready_.notify_one();
  rows_.reset();
}

std::optional<std::uint32_t> PngRowWorker::Finish() {
  if (rows_) Release(false);
  if (failed_) return std::nullopt;
  return sum_;
}

bool PngRowWorker::WaitFor(std::size_t end) {
  // Most rows lie within what the last look found ready, without the lock.
  if (end <= seen_ready_) return true;
  std::unique_lock lock(mutex_);
  more_ready_.wait(lock, [&] { return ready_ >= end; });
  if (stop_) return false;
  seen_ready_ = ready_;
  return true;
}

void PngRowWorker::Run(const PngHeader& header, std::span<std::uint8_t> data, TBitmap32& picture) {
  auto sum_to = [this, data](std::size_t end) {
    sum_ = libdeflate_adler32(sum_, data.data() + summed_, end - summed_);
    summed_ = end;
  };
  try {
    const PngPixelConverter converter(header, colours_, ConvertRgbaOverWhiteAvx2);
    AssemblePictureRows(header, converter, data.data(), picture, [&](std::size_t end) {
      if (!WaitFor(end)) return false;
      sum_to(end);
      return true;
    });
  } catch (...) {
    // Faults of the data are left to the reference to report.
    failed_ = true;
  }
}

}  // namespace tarvelin

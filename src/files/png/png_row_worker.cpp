// SPDX-License-Identifier: MIT
#include "files/png/png_row_worker.h"

#include <libdeflate.h>

#include <cstdint>
#include <utility>

#include "files/png/png_picture.h"
#include "image/large_buffer.h"

namespace tarvelin {

namespace {

constexpr std::size_t kInflateHistory = std::size_t{1} << 15;

}  // namespace

PngRowWorker::PngRowWorker(const PngHeader& header, PngColourChunks colours,
                           std::span<std::uint8_t> data, TBitmap32& picture)
    : colours_(std::move(colours)),
      // The inflater writes data from its start on, and would otherwise take the
      // page faults of fresh memory itself; on the worker's own thread they would
      // hold up the rows of data that compresses far.
      prefault_([data] { PrefaultMemory(data.data(), data.size()); }),
      thread_([this, header, data, &picture] { Run(header, data, picture); }) {}

PngRowWorker::~PngRowWorker() {
  if (!thread_.joinable()) return;
  stop_.store(true, std::memory_order_relaxed);
  ready_.store(SIZE_MAX, std::memory_order_release);
  ready_.notify_one();
  thread_.join();
}

void PngRowWorker::Progress(std::size_t produced) {
  if (produced <= kInflateHistory) return;
  ready_.store(produced - kInflateHistory, std::memory_order_release);
  ready_.notify_one();
}

void PngRowWorker::Join() {
  if (!thread_.joinable()) return;
  ready_.store(SIZE_MAX, std::memory_order_release);
  ready_.notify_one();
  thread_.join();
}

std::uint32_t PngRowWorker::DataSum() {
  Join();
  return sum_;
}

void PngRowWorker::Finish() {
  Join();
  if (error_) std::rethrow_exception(error_);
}

bool PngRowWorker::WaitFor(std::size_t end) {
  std::size_t ready = ready_.load(std::memory_order_acquire);
  while (ready < end) {
    ready_.wait(ready, std::memory_order_acquire);
    ready = ready_.load(std::memory_order_acquire);
  }
  return !stop_.load(std::memory_order_relaxed);
}

void PngRowWorker::Run(const PngHeader& header, std::span<std::uint8_t> data, TBitmap32& picture) {
  auto sum_to = [this, data](std::size_t end) {
    sum_ = libdeflate_adler32(sum_, data.data() + summed_, end - summed_);
    summed_ = end;
  };
  try {
    const PngPixelConverter converter(header, colours_);
    AssemblePictureRows(header, converter, data.data(), picture, [&](std::size_t end) {
      if (!WaitFor(end)) return false;
      sum_to(end);
      return true;
    });
  } catch (...) {
    error_ = std::current_exception();
  }
  // A row that fails to build leaves the checksum to decide first, as it does
  // for the reference, which inflates the whole stream before it builds rows.
  if (summed_ < data.size() && WaitFor(data.size())) sum_to(data.size());
}

}  // namespace tarvelin

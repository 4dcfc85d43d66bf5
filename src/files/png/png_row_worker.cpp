// SPDX-License-Identifier: MIT
#include "files/png/png_row_worker.h"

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

void PngRowWorker::Finish() {
  ready_.store(SIZE_MAX, std::memory_order_release);
  ready_.notify_one();
  thread_.join();
  if (error_) std::rethrow_exception(error_);
}

void PngRowWorker::Run(const PngHeader& header, std::span<std::uint8_t> data, TBitmap32& picture) {
  try {
    // The inflater writes data from its start on, and would otherwise take the
    // page faults of fresh memory itself; this thread waits for it in any case.
    PrefaultMemory(data.data(), data.size());
    const PngPixelConverter converter(header, colours_);
    AssemblePictureRows(header, converter, data.data(), picture, [this](std::size_t end) {
      std::size_t ready = ready_.load(std::memory_order_acquire);
      while (ready < end) {
        ready_.wait(ready, std::memory_order_acquire);
        ready = ready_.load(std::memory_order_acquire);
      }
      return !stop_.load(std::memory_order_relaxed);
    });
  } catch (...) {
    error_ = std::current_exception();
  }
}

}  // namespace tarvelin

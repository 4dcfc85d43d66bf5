// SPDX-License-Identifier: MIT
#include "files/png/png_unfilter_worker.h"

#include <cstdint>

#include "files/png/png_picture.h"

namespace tarvelin {

namespace {

// Unfilters on a second thread, whose callback blocks until ready_ reaches the end it is asked
// for; the inflating thread raises ready_, staying 32 KiB behind its own output.
constexpr std::size_t kInflateHistory = std::size_t{1} << 15;

}  // namespace

PngUnfilterWorker::PngUnfilterWorker(const PngHeader& header, std::span<std::uint8_t> data)
    : thread_([this, header, data] { Run(header, data); }) {}

PngUnfilterWorker::~PngUnfilterWorker() {
  // Finish has already joined the thread.
  if (!thread_.joinable()) return;
  // Stored before ready_'s release store, so a thread that wakes on SIZE_MAX also sees the stop.
  stop_.store(true, std::memory_order_relaxed);
  ready_.store(SIZE_MAX, std::memory_order_release);
  ready_.notify_one();
  thread_.join();
}

void PngUnfilterWorker::Progress(std::size_t produced) {
  // Keeps the subtraction below from wrapping: 40000 bytes produced release 7232, 32768 or fewer
  // none.
  if (produced <= kInflateHistory) return;
  ready_.store(produced - kInflateHistory, std::memory_order_release);
  ready_.notify_one();
}

void PngUnfilterWorker::Finish() {
  ready_.store(SIZE_MAX, std::memory_order_release);
  ready_.notify_one();
  thread_.join();
  // The join makes the thread's write to error_ visible here without a lock.
  if (error_) std::rethrow_exception(error_);
}

void PngUnfilterWorker::Run(const PngHeader& header, std::span<std::uint8_t> data) {
  try {
    UnfilterImageData(header, data.data(), [this](std::size_t end) {
      std::size_t ready = ready_.load(std::memory_order_acquire);
      // One step of progress may still fall short of end.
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

// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <thread>

#include "files/png/png_header.h"

namespace tarvelin {

// Unfilters the image data on a thread of its own while it is being inflated,
// so that the two overlap. A row is unfiltered only once the inflater has gone
// 32 KiB past it: its back-references read that far into what it has written.
class PngUnfilterWorker {
 public:
  // data: the image data for header, inflated into it from the start onwards;
  // it must outlive the worker.
  PngUnfilterWorker(const PngHeader& header, std::span<std::uint8_t> data);
  // Stops the work where it is and waits for the thread.
  ~PngUnfilterWorker();
  PngUnfilterWorker(const PngUnfilterWorker&) = delete;
  PngUnfilterWorker& operator=(const PngUnfilterWorker&) = delete;

  // Tells that the first produced bytes of data are inflated.
  void Progress(std::size_t produced);

  // Once all of data is inflated: unfilters the rest and waits for it. Raises
  // what unfiltering raised for the first row it failed on (an invalid filter type).
  void Finish();

 private:
  void Run(const PngHeader& header, std::span<std::uint8_t> data);

  // Bytes of data that may be unfiltered; SIZE_MAX once all may be, or work stops.
  std::atomic<std::size_t> ready_{0};
  std::atomic<bool> stop_{false};
  std::exception_ptr error_;
  std::thread thread_;
};

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>

#include "base/work_threads.h"
#include "files/png/png_header.h"
#include "files/png/png_pixels.h"
#include "image/bitmap32.h"

namespace tarvelin {

// Builds the picture's rows on a thread of its own while the image data is
// being inflated, so that the two overlap, and sums the data as it was
// inflated. A row is taken only once the inflater has gone 32 KiB past it:
// its back-references may read that far into what it has written, and building
// a row changes the data up to its end. Another thread makes the data's memory
// resident meanwhile.
class PngRowWorker {
 public:
  // colours: the colour chunks the rows are converted with. data: where the image
  // data for header is inflated, from its start onwards; picture: sized to header,
  // where the rows go (data may lie inside it, as PreparePictureInPlace places it).
  // data and picture must outlive the worker. Raises std::system_error when no
  // thread can be started.
  PngRowWorker(const PngHeader& header, PngColourChunks colours, std::span<std::uint8_t> data,
               TBitmap32& picture);
  // Stops the work where it is and waits for the thread.
  ~PngRowWorker();
  PngRowWorker(const PngRowWorker&) = delete;
  PngRowWorker& operator=(const PngRowWorker&) = delete;

  // The colour chunks the rows are converted with.
  const PngColourChunks& Colours() const { return colours_; }

  // Tells that the first produced bytes of data are inflated.
  void Progress(std::size_t produced);

  // Once all of data is inflated: builds the rest, waits for it, and returns
  // the data's Adler-32, summed before any row was built over it; nothing when
  // a row failed to build.
  std::optional<std::uint32_t> Finish();

 private:
  void Run(const PngHeader& header, std::span<std::uint8_t> data, TBitmap32& picture);
  // Waits until the first end bytes of data may be taken; false once work stops.
  bool WaitFor(std::size_t end);
  // Lets the worker take all of data, or stops it, and waits for it.
  void Release(bool stop);

  const PngColourChunks colours_;
  std::mutex mutex_;
  std::condition_variable more_ready_;
  // Bytes of data that may be taken, and whether work stops: under mutex_.
  std::size_t ready_ = 0;
  bool stop_ = false;
  std::size_t seen_ready_ = 0;  // the worker's last look at ready_
  bool failed_ = false;
  std::uint32_t sum_ = 1;  // of the data's first summed_ bytes
  std::size_t summed_ = 0;
  // It only makes memory resident, and is waited for when the worker goes.
  std::optional<BackgroundTask> prefault_;
  std::optional<BackgroundTask> rows_;  // last: it starts with all else in place
};

}  // namespace tarvelin

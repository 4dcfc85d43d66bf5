// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <thread>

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
  // data and picture must outlive the worker.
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

  // Once all of data is inflated: builds the rest
  // and waits for it, and returns the data's Adler-32, summed before any row was
  // built over it, and over every row all the same when one fails to build.
  std::uint32_t DataSum();

  // Once all of data is inflated: builds the rest and waits for it. Raises what
  // AssemblePicture raises for the data but for memory.
  void Finish();

 private:
  void Run(const PngHeader& header, std::span<std::uint8_t> data, TBitmap32& picture);
  // Waits until the first end bytes of data may be taken; false once work stops.
  bool WaitFor(std::size_t end);
  void Join();

  const PngColourChunks colours_;
  // Bytes of data that may be taken; SIZE_MAX once all may be, or work stops.
  std::atomic<std::size_t> ready_{0};
  std::atomic<bool> stop_{false};
  std::exception_ptr error_;
  std::uint32_t sum_ = 1;  // of the data's first summed_ bytes
  std::size_t summed_ = 0;
  // Joined last, when the worker goes: it only makes memory resident.
  std::jthread prefault_;
  std::thread thread_;
};

}  // namespace tarvelin

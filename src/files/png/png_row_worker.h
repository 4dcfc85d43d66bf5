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
// being inflated, so that the two overlap. A row is taken only once the
// inflater has gone 32 KiB past it: its back-references may read that far into
// what it has written, and building a row changes the data up to its end.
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

  // Once all of data is inflated: builds the rest and waits for it. Raises what
  // AssemblePicture raises for the data but for memory.
  void Finish();

 private:
  void Run(const PngHeader& header, std::span<std::uint8_t> data, TBitmap32& picture);

  const PngColourChunks colours_;
  // Bytes of data that may be taken; SIZE_MAX once all may be, or work stops.
  std::atomic<std::size_t> ready_{0};
  std::atomic<bool> stop_{false};
  std::exception_ptr error_;
  std::thread thread_;
};

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include <zlib.h>

#include "image/large_buffer.h"

namespace tarvelin {

using PngImageBytes = std::unique_ptr<std::uint8_t[], FreeLargeBuffer>;

// An uninitialised buffer of size bytes (size > 0) for image data; null when
// the memory cannot be had.
PngImageBytes AllocateImageBytes(std::size_t size);

// The inflated image data: exactly the bytes the header calls for.
struct PngImageData {
  PngImageBytes bytes;
  std::size_t size = 0;
};

// Inflates the zlib stream of the image data piece by piece, as the "IDAT" chunks
// arrive. It stops when the image is complete, whatever follows in the stream, and
// grows its buffer only as output is produced, so a header that claims a huge
// image costs memory only in proportion to the data that is really there.
class PngStreamInflater {
 public:
  // image_size: the inflated size the header calls for.
  explicit PngStreamInflater(std::size_t image_size);
  ~PngStreamInflater();
  PngStreamInflater(const PngStreamInflater&) = delete;
  PngStreamInflater& operator=(const PngStreamInflater&) = delete;

  // Inflates the next piece of the stream; does nothing once the image is complete.
  // Raises the invalid compressed data error when the stream is invalid or ends
  // before the image is complete, the out of memory error when the buffer cannot grow.
  void Feed(std::span<const std::uint8_t> data);

  bool Complete() const { return produced_ == image_size_; }

  // The image data once Complete(); the inflater is then spent.
  PngImageData Take();

 private:
  void Grow();

  z_stream stream_{};
  std::size_t image_size_;
  std::size_t produced_ = 0;
  std::size_t capacity_ = 0;
  PngImageBytes buffer_;
};

// Inflates a whole zlib stream into out in one call. Returns true only when the
// stream is valid to its checksum and holds exactly out.size() bytes; anything
// else (including more data than fits) returns false and leaves out undefined.
bool InflateWhole(std::span<const std::uint8_t> stream, std::span<std::uint8_t> out);

}  // namespace tarvelin

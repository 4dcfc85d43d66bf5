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
// arrive, to the end of the stream so that zlib verifies its checksum; data the
// stream holds beyond the image is inflated and dropped, bytes after the stream
// are never looked at. It grows its buffer only as output is produced, so a header
// that claims a huge image costs memory only in proportion to the data that is
// really there.
class PngStreamInflater {
 public:
  // image_size: the inflated size the header calls for.
  explicit PngStreamInflater(std::size_t image_size);
  ~PngStreamInflater();
  PngStreamInflater(const PngStreamInflater&) = delete;
  PngStreamInflater& operator=(const PngStreamInflater&) = delete;

  // Inflates the next piece of the stream; does nothing once the stream has ended.
  // Raises the invalid compressed data error when the stream is invalid, its
  // checksum wrong, or it ends before the image is complete, the out of memory
  // error when the buffer cannot grow.
  void Feed(std::span<const std::uint8_t> data);

  // Whether the stream has ended, with the whole image.
  bool Complete() const { return ended_; }

  // The image data once Complete(); the inflater is then spent.
  PngImageData Take();

 private:
  void Grow();

  z_stream stream_{};
  std::size_t image_size_;
  std::size_t produced_ = 0;
  std::size_t capacity_ = 0;
  bool ended_ = false;
  PngImageBytes buffer_;
};

}  // namespace tarvelin

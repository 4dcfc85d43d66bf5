// SPDX-License-Identifier: MIT
#include "files/png/png_inflate.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "files/reader_messages.h"

namespace tarvelin {

namespace {

// Inflates a zlib stream into a buffer that doubles as it fills, up to the image size. Feed calls
// Grow whenever the buffer is full, and once the image is complete it sends further output to a
// scratch array, so that zlib still runs to the stream's end. Take then moves the buffer out.
constexpr std::size_t kFirstCapacity = std::size_t{1} << 16;
constexpr std::size_t kSpillSize = 4096;
}  // namespace

PngImageBytes AllocateImageBytes(std::size_t size) {
  return PngImageBytes(static_cast<std::uint8_t*>(AllocateLargeBuffer(size)));
}

PngStreamInflater::PngStreamInflater(std::size_t image_size) : image_size_(image_size) {
  if (inflateInit(&stream_) != Z_OK) throw PngError(PngFault::kOutOfMemory);
}

PngStreamInflater::~PngStreamInflater() { inflateEnd(&stream_); }

void PngStreamInflater::Feed(std::span<const std::uint8_t> data) {
  std::uint8_t spill[kSpillSize];
  while (!data.empty() && !ended_) {
    const bool image_full = produced_ == image_size_;
    if (!image_full && produced_ == capacity_) Grow();
    // zlib counts in uInt, so a longer piece is fed over several rounds.
    const uInt input = static_cast<uInt>(std::min<std::size_t>(data.size(), UINT_MAX));
    stream_.next_in = const_cast<Bytef*>(data.data());
    stream_.avail_in = input;
    stream_.next_out = image_full ? spill : buffer_.get() + produced_;
    stream_.avail_out = static_cast<uInt>(
        image_full ? kSpillSize : std::min<std::size_t>(capacity_ - produced_, UINT_MAX));
    const uInt room = stream_.avail_out;
    const int result = inflate(&stream_, Z_NO_FLUSH);
    // Spilled bytes are not counted, so produced_ never exceeds image_size_ and the test at the
    // stream's end catches only a short image.
    if (!image_full) produced_ += room - stream_.avail_out;
    data = data.subspan(input - stream_.avail_in);
    if (result == Z_STREAM_END) {
      if (produced_ != image_size_) throw PngInflateError(Z_STREAM_END);
      ended_ = true;
    } else if (result != Z_OK) {
      throw PngInflateError(result);
    }
  }
}

void PngStreamInflater::Grow() {
  // An image of 200000 bytes gets capacities of 65536, 131072 and then 200000.
  const std::size_t capacity = std::min(image_size_, std::max(kFirstCapacity, capacity_ * 2));
  PngImageBytes bigger = AllocateImageBytes(capacity);
  if (!bigger) throw PngError(PngFault::kOutOfMemory);
  // On the first call buffer_ is still null and there is nothing to copy.
  if (produced_ > 0) std::memcpy(bigger.get(), buffer_.get(), produced_);
  buffer_ = std::move(bigger);
  capacity_ = capacity;
}

PngImageData PngStreamInflater::Take() {
  PngImageData data{std::move(buffer_), produced_};
  capacity_ = 0;
  return data;
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "files/png/png_inflate.h"

#include <libdeflate.h>
#include <algorithm>
#include <climits>
#include <cstring>

#include "files/reader_messages.h"

namespace tarvelin {

namespace {

constexpr std::size_t kFirstCapacity = std::size_t{1} << 16;

struct DecompressorDeleter {
  void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

}  // namespace

PngImageBytes AllocateImageBytes(std::size_t size) {
  return PngImageBytes(static_cast<std::uint8_t*>(AllocateLargeBuffer(size)));
}

PngStreamInflater::PngStreamInflater(std::size_t image_size) : image_size_(image_size) {
  if (inflateInit(&stream_) != Z_OK) throw PngError(PngFault::kOutOfMemory);
}

PngStreamInflater::~PngStreamInflater() { inflateEnd(&stream_); }

void PngStreamInflater::Feed(std::span<const std::uint8_t> data) {
  while (!data.empty() && !Complete()) {
    if (produced_ == capacity_) Grow();
    const uInt input = static_cast<uInt>(std::min<std::size_t>(data.size(), UINT_MAX));
    stream_.next_in = const_cast<Bytef*>(data.data());
    stream_.avail_in = input;
    stream_.next_out = buffer_.get() + produced_;
    stream_.avail_out = static_cast<uInt>(std::min<std::size_t>(capacity_ - produced_, UINT_MAX));
    const uInt room = stream_.avail_out;
    const int result = inflate(&stream_, Z_NO_FLUSH);
    produced_ += room - stream_.avail_out;
    data = data.subspan(input - stream_.avail_in);
    // The image is complete once its last byte is out: what the stream holds
    // after it is never looked at, errors included.
    if (Complete()) return;
    if (result == Z_STREAM_END) throw PngInflateError(Z_STREAM_END);
    if (result != Z_OK) throw PngInflateError(result);
  }
}

void PngStreamInflater::Grow() {
  const std::size_t capacity = std::min(image_size_, std::max(kFirstCapacity, capacity_ * 2));
  PngImageBytes bigger = AllocateImageBytes(capacity);
  if (!bigger) throw PngError(PngFault::kOutOfMemory);
  if (produced_ > 0) std::memcpy(bigger.get(), buffer_.get(), produced_);
  buffer_ = std::move(bigger);
  capacity_ = capacity;
}

PngImageData PngStreamInflater::Take() {
  PngImageData data{std::move(buffer_), produced_};
  capacity_ = 0;
  return data;
}

bool InflateWhole(std::span<const std::uint8_t> stream, std::span<std::uint8_t> out) {
  const std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> decompressor(
      libdeflate_alloc_decompressor());
  if (!decompressor) return false;
  std::size_t in_used = 0;
  std::size_t out_made = 0;
  const libdeflate_result result =
      libdeflate_zlib_decompress_ex(decompressor.get(), stream.data(), stream.size(), out.data(),
                                    out.size(), &in_used, &out_made);
  return result == LIBDEFLATE_SUCCESS && out_made == out.size();
}

}  // namespace tarvelin

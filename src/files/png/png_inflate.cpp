// SPDX-License-Identifier: MIT
#include "files/png/png_inflate.h"

#include <libdeflate.h>
#include <algorithm>
#include <climits>
#include <cstring>

#include "files/png/png_chunk_reader.h"
#include "files/reader_messages.h"

namespace tarvelin {

namespace {

constexpr std::size_t kFirstCapacity = std::size_t{1} << 16;
constexpr std::size_t kSpillSize = 4096;
constexpr std::size_t kZlibHeaderSize = 2;
constexpr std::size_t kAdlerSize = 4;

// The zlib header checks that zlib itself makes: method deflate, a window of at
// most 32 KiB, the check bits, and no preset dictionary.
bool IsPlainZlibHeader(std::span<const std::uint8_t> stream) {
  if (stream.size() < kZlibHeaderSize) return false;
  const unsigned cmf = stream[0];
  const unsigned flg = stream[1];
  return (cmf * 256 + flg) % 31 == 0 && (cmf & 0x0F) == 8 && (cmf >> 4) <= 7 && (flg & 0x20) == 0;
}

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
  std::uint8_t spill[kSpillSize];
  while (!data.empty() && !ended_) {
    const bool image_full = produced_ == image_size_;
    if (!image_full && produced_ == capacity_) Grow();
    const uInt input = static_cast<uInt>(std::min<std::size_t>(data.size(), UINT_MAX));
    stream_.next_in = const_cast<Bytef*>(data.data());
    stream_.avail_in = input;
    stream_.next_out = image_full ? spill : buffer_.get() + produced_;
    stream_.avail_out = static_cast<uInt>(
        image_full ? kSpillSize : std::min<std::size_t>(capacity_ - produced_, UINT_MAX));
    const uInt room = stream_.avail_out;
    const int result = inflate(&stream_, Z_NO_FLUSH);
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

WholeInflate InflateWhole(std::span<const std::uint8_t> stream, std::span<std::uint8_t> out) {
  // The deflate data is inflated raw and its checksum checked here, so that a
  // wrong or missing checksum after the whole image is told apart from other faults.
  if (!IsPlainZlibHeader(stream)) return WholeInflate::kUndecided;
  const std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> decompressor(
      libdeflate_alloc_decompressor());
  if (!decompressor) return WholeInflate::kUndecided;
  const std::span<const std::uint8_t> deflate = stream.subspan(kZlibHeaderSize);
  std::size_t in_used = 0;
  std::size_t out_made = 0;
  const libdeflate_result result =
      libdeflate_deflate_decompress_ex(decompressor.get(), deflate.data(), deflate.size(),
                                       out.data(), out.size(), &in_used, &out_made);
  if (result != LIBDEFLATE_SUCCESS || out_made != out.size()) return WholeInflate::kUndecided;
  const std::span<const std::uint8_t> trailer = deflate.subspan(in_used);
  if (trailer.size() < kAdlerSize) return WholeInflate::kCutBeforeChecksum;
  return libdeflate_adler32(1, out.data(), out.size()) == ReadPngUint32(trailer.data())
             ? WholeInflate::kDone
             : WholeInflate::kBadChecksum;
}

}  // namespace tarvelin

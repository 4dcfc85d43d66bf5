// SPDX-License-Identifier: MIT
#include "gumps/decode/inflate.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

namespace tarvelin {

namespace {

// Deflate codes at least two bits for a match of at most 258 bytes.
constexpr std::int64_t kMaxInflateRatio = 1032;

// Frees a thread's decompressor when that thread ends, through the unique_ptr in Inflate.
struct FreeDecompressor {
  void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

}  // namespace

void CheckInflatedLength(std::span<const std::uint8_t> stored, std::int64_t inflated_length,
                         const GumpSource& source) {
  // Dividing the claim, rather than multiplying the stored size, cannot overflow. It rounds down,
  // so the bound is a little loose: 10 stored bytes may claim up to 11351, while 11352 / 1032 = 11
  // is refused.
  if (inflated_length < 0 ||
      inflated_length / kMaxInflateRatio > static_cast<std::int64_t>(stored.size())) {
    throw GumpError(source, "claims to inflate " + std::to_string(stored.size()) + " bytes to " +
                                std::to_string(inflated_length) + ", which zlib cannot");
  }
}

std::vector<std::uint8_t> InflateHead(std::span<const std::uint8_t> stored, std::size_t count) {
  // libdeflate inflates only whole streams; zlib can stop after a few bytes.
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) throw Error(kNotEnoughMemory);
  std::vector<std::uint8_t> head(count);
  stream.next_in = const_cast<Bytef*>(stored.data());
  // zlib counts its input in a uInt, so a larger size is capped, not wrapped.
  stream.avail_in =
      static_cast<uInt>(std::min<std::size_t>(stored.size(), std::numeric_limits<uInt>::max()));
  stream.next_out = head.data();
  stream.avail_out = static_cast<uInt>(count);
  // Z_OK means progress was made. The end of the stream, broken data or used-up input each give
  // another code, which ends the loop and keeps the bytes written so far.
  while (stream.avail_out > 0 && inflate(&stream, Z_SYNC_FLUSH) == Z_OK) {
  }
  // With 8 bytes asked for and 3 left unfilled, head shrinks to 5; callers tell a short head by
  // its size.
  head.resize(count - stream.avail_out);
  inflateEnd(&stream);
  return head;
}

std::vector<std::uint8_t> Inflate(std::span<const std::uint8_t> stored,
                                  std::int64_t inflated_length, const GumpSource& source) {
  // Has to come before out is allocated, as the claimed length sets its size.
  CheckInflatedLength(stored, inflated_length, source);
  // A decompressor holds no state between calls; each thread keeps one.
  thread_local std::unique_ptr<libdeflate_decompressor, FreeDecompressor> decompressor;
  if (!decompressor) decompressor.reset(libdeflate_alloc_decompressor());
  if (!decompressor) throw Error("Not enough memory to inflate a gump");
  std::vector<std::uint8_t> out(static_cast<std::size_t>(inflated_length));
  std::size_t produced = 0;
  const libdeflate_result result = libdeflate_zlib_decompress(
      decompressor.get(), stored.data(), stored.size(), out.data(), out.size(), &produced);
  if (result == LIBDEFLATE_INSUFFICIENT_SPACE) {
    throw GumpError(
        source, "inflates to more than its stated " + std::to_string(inflated_length) + " bytes");
  }
  if (result != LIBDEFLATE_SUCCESS) throw GumpError(source, "has a broken zlib stream");
  // Given somewhere to put the produced length, libdeflate counts a stream that ends early as a
  // success, so a short result shows only here.
  if (produced != out.size()) {
    throw GumpError(source, "inflates to " + std::to_string(produced) + " bytes, not its stated " +
                                std::to_string(inflated_length));
  }
  return out;
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "gumps/decode/inflate.h"

#include <libdeflate.h>

#include <memory>
#include <string>

namespace tarvelin {

namespace {

// Deflate codes at least two bits for a match of at most 258 bytes.
constexpr std::int64_t kMaxInflateRatio = 1032;

struct FreeDecompressor {
  void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

}  // namespace

std::vector<std::uint8_t> Inflate(std::span<const std::uint8_t> stored,
                                  std::int64_t inflated_length, const GumpSource& source) {
  if (inflated_length < 0 ||
      inflated_length / kMaxInflateRatio > static_cast<std::int64_t>(stored.size())) {
    throw GumpError(source, "claims to inflate " + std::to_string(stored.size()) + " bytes to " +
                                std::to_string(inflated_length) + ", which zlib cannot");
  }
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
  if (produced != out.size()) {
    throw GumpError(source, "inflates to " + std::to_string(produced) + " bytes, not its stated " +
                                std::to_string(inflated_length));
  }
  return out;
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "files/png/png_fast_inflate.h"

#include <isa-l/igzip_lib.h>
#include <libdeflate.h>

#include <algorithm>
#include <climits>

#include "files/png/png_chunk_reader.h"

namespace tarvelin {

namespace {

constexpr std::size_t kAdlerSize = 4;

// Below this many compressed bytes a raw byte, the data is mostly long matches,
// where libdeflate is the faster (bench/png_inflate_bench.cpp).
constexpr double kLibdeflateBelowRatio = 0.25;

// The zlib header checks that zlib itself makes: method deflate, a window of at
// most 32 KiB, the check bits, and no preset dictionary.
bool IsPlainZlibHeader(const std::uint8_t (&header)[2]) {
  const unsigned cmf = header[0];
  const unsigned flg = header[1];
  // The remainder by 31 covers both bytes, so it has to be taken on the joined value: the common
  // header 78 9C gives 120 * 256 + 156 = 30876 = 31 * 996 and passes.
  return (cmf * 256 + flg) % 31 == 0 && (cmf & 0x0F) == 8 && (cmf >> 4) <= 7 && (flg & 0x20) == 0;
}

struct DecompressorDeleter {
  void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

}  // namespace

FastInflateEngine ChooseFastInflateEngine(std::uint64_t compressed_bytes, std::uint64_t raw_bytes,
                                          bool in_memory, bool rows_overlap) {
  if (!in_memory || rows_overlap || raw_bytes == 0) return FastInflateEngine::kIsal;
  return static_cast<double>(compressed_bytes) <
                 kLibdeflateBelowRatio * static_cast<double>(raw_bytes)
             ? FastInflateEngine::kLibdeflate
             : FastInflateEngine::kIsal;
}

PngFastInflater::PngFastInflater(std::span<std::uint8_t> out, FastInflateEngine engine)
    : out_(out), engine_(engine) {
  if (engine_ == FastInflateEngine::kIsal) {
    isal_ = std::make_unique<inflate_state>();
    isal_inflate_init(isal_.get());
    // The header is checked here, the checksum after the deflate data by ISA-L.
    isal_->crc_flag = ISAL_ZLIB_NO_HDR_VER;
    isal_->next_out = out_.data();
  }
}

PngFastInflater::~PngFastInflater() = default;

bool PngFastInflater::Feed(std::span<const std::uint8_t> piece) {
  while (header_held_ < sizeof header_ && !piece.empty()) {
    header_[header_held_++] = piece.front();
    piece = piece.subspan(1);
    if (header_held_ == sizeof header_ && !IsPlainZlibHeader(header_)) failed_ = true;
  }
  if (failed_ || bad_checksum_ || ended_ || piece.empty()) return !failed_;
  if (engine_ == FastInflateEngine::kLibdeflate) {
    pieces_.push_back(piece);
    return true;
  }
  failed_ = !FeedIsal(piece);
  return !failed_;
}

bool PngFastInflater::FeedIsal(std::span<const std::uint8_t> piece) {
  inflate_state& state = *isal_;
  while (!piece.empty()) {
    const std::uint32_t input =
        static_cast<std::uint32_t>(std::min<std::size_t>(piece.size(), UINT32_MAX));
    // out may exceed what one call can address; it is handed over in windows.
    if (state.avail_out == 0) {
      state.avail_out =
          static_cast<std::uint32_t>(std::min<std::size_t>(out_.size() - produced_, UINT32_MAX));
    }
    const std::uint32_t room = state.avail_out;
    state.next_in = const_cast<std::uint8_t*>(piece.data());
    state.avail_in = input;
    const int result = isal_inflate(&state);
    produced_ += room - state.avail_out;
    piece = piece.subspan(input - state.avail_in);
    if (result == ISAL_INCORRECT_CHECKSUM && produced_ == out_.size()) {
      bad_checksum_ = true;
      return true;
    }
    if (result != ISAL_DECOMP_OK) return false;
    if (state.block_state == ISAL_BLOCK_FINISH) {
      ended_ = true;
      return true;
    }
    // No progress, or input left over with no room for it: the stream holds more
    // than the image.
    if ((state.avail_in == input && state.avail_out == room) ||
        (state.avail_in != 0 && produced_ == out_.size()))
      return false;
  }
  return true;
}

FastInflate PngFastInflater::Finish() {
  if (bad_checksum_) return FastInflate::kBadChecksum;
  if (failed_ || header_held_ < sizeof header_) return FastInflate::kUndecided;
  if (engine_ == FastInflateEngine::kLibdeflate) return FinishLibdeflate();
  if (produced_ != out_.size()) return FastInflate::kUndecided;
  if (ended_) return FastInflate::kDone;
  return isal_->block_state == ISAL_CHECKSUM_CHECK ? FastInflate::kCutBeforeChecksum
                                                   : FastInflate::kUndecided;
}

FastInflate PngFastInflater::FinishLibdeflate() {
  // The deflate data is inflated raw and its checksum checked here, so that a
  // wrong or missing checksum after the whole image is told apart from other faults.
  const std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> decompressor(
      libdeflate_alloc_decompressor());
  if (!decompressor) return FastInflate::kUndecided;
  // The stream is joined only when it comes in several pieces: it is small, as
  // libdeflate is chosen for data that compresses far.
  std::vector<std::uint8_t> joined;
  std::span<const std::uint8_t> stream;
  if (pieces_.size() == 1) {
    stream = pieces_.front();
  } else {
    std::size_t size = 0;
    for (const auto& piece : pieces_) size += piece.size();
    joined.reserve(size);
    for (const auto& piece : pieces_) joined.insert(joined.end(), piece.begin(), piece.end());
    stream = joined;
  }
  std::size_t in_used = 0;
  std::size_t out_made = 0;
  const libdeflate_result result =
      libdeflate_deflate_decompress_ex(decompressor.get(), stream.data(), stream.size(),
                                       out_.data(), out_.size(), &in_used, &out_made);
  if (result != LIBDEFLATE_SUCCESS || out_made != out_.size()) return FastInflate::kUndecided;
  if (stream.size() - in_used < kAdlerSize) return FastInflate::kCutBeforeChecksum;
  return libdeflate_adler32(1, out_.data(), out_.size()) == ReadPngUint32(&stream[in_used])
             ? FastInflate::kDone
             : FastInflate::kBadChecksum;
}

}  // namespace tarvelin

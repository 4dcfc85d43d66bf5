// SPDX-License-Identifier: MIT
#include "files/bmp/bmp_rle_split.h"

#include <algorithm>
#include <bit>
#include <span>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "files/bmp/bmp_rle_codes.h"

namespace tarvelin {

namespace {

// About 30 microseconds of the scan.
constexpr std::size_t kScanStretch = std::size_t{64} << 10;

// The bytes of the runs of pixels that codes start with: up to the first code
// whose count is 0, or to the end. Sixteen codes at a time where they fit: the
// scan is what the second thread does before it can decode.
std::size_t RunBytes(std::span<const std::uint8_t> codes) {
  std::size_t at = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  for (; at + 32 <= codes.size(); at += 32) {
    const auto* from = reinterpret_cast<const __m128i*>(codes.data() + at);
    const auto low =
        static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(from), zero)));
    const auto high = static_cast<std::uint32_t>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(from + 1), zero)));
    const std::uint32_t zeros = low | high << 16;
    // A code's count is its first byte, at an even place.
    if (const std::uint32_t counts = zeros & 0x55555555u) return at + std::countr_zero(counts);
  }
#endif
  while (at + 2 <= codes.size() && codes[at] != 0) at += 2;
  return at;
}

}  // namespace

// Nothing is published through the atomics, hence relaxed: the image's rows
// are disjoint between the threads, which are joined afterwards.
std::int64_t RleRowSplit::Enter(std::int64_t row) {
  row = std::min(row, height_);
  std::int64_t state = state_.load(std::memory_order_relaxed);
  while (state >= 0) {
    if (state_.compare_exchange_weak(state, row, std::memory_order_relaxed)) return height_;
  }
  return -1 - state;
}

std::int64_t RleRowSplit::FirstRow() const {
  const std::int64_t state = state_.load(std::memory_order_relaxed);
  return state >= 0 ? state : height_;
}

bool RleRowSplit::Claim(std::int64_t row) {
  std::int64_t state = state_.load(std::memory_order_relaxed);
  while (state >= 0 && state < row) {
    if (state_.compare_exchange_weak(state, -1 - row, std::memory_order_relaxed)) return true;
  }
  return false;
}

std::optional<RleRowStart> ClaimRowsAhead(ByteSource& file, std::uint64_t offset, bool rle4,
                                          RleRowSplit& split) {
  RleCodeReader codes(file, offset);
  std::int64_t row = 0;
  for (;;) {
    const std::span<const std::uint8_t> ahead = codes.Ahead();
    // Runs of pixels, the most of the codes, up to the next other code, which is
    // then at the front and so whole; a stretch at a time, so that the scan
    // ends soon after the first thread does.
    const std::size_t runs = RunBytes(ahead.first(std::min(ahead.size(), kScanStretch)));
    if (runs > 0) {
      codes.Skip(runs);
      if (split.FirstRow() >= split.Height()) return std::nullopt;
      continue;
    }
    if (ahead.size() < 2) return std::nullopt;
    const std::uint8_t escape = ahead[1];
    if (escape == kRleEndOfBitmap) return std::nullopt;
    if (escape == kRleDelta) {
      if (ahead.size() < 4) return std::nullopt;
      row += ahead[3];
      codes.Skip(4);
    } else if (escape == kRleEndOfLine) {
      ++row;
      codes.Skip(2);
    } else {
      codes.Skip(2 + RleAbsoluteBytes(escape, rle4));
    }
    const std::int64_t first = split.FirstRow();
    // Past the last row, or the first thread done: nothing to share.
    if (row >= split.Height() || first >= split.Height()) return std::nullopt;
    const std::uint64_t at = codes.Offset();
    const std::uint64_t bytes_before = at - std::min(split.FirstOffset(), at);
    const std::uint64_t bytes_after = file.Size() - std::min(at, file.Size());
    if (escape == kRleEndOfLine && row > first && bytes_before >= bytes_after) {
      if (!split.Claim(row)) return std::nullopt;
      return RleRowStart{at, row};
    }
  }
}

}  // namespace tarvelin

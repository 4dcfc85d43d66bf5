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
// scan is what a thread does before it can decode what it claims.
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

// The image's rows are disjoint between the threads, which are joined
// afterwards; what the atomics publish is a stretch taken (release on the word
// of rows, acquire where the other side reads it) and the place Passed() gives.
void RleRowShare::Take(const RleRowStretch& stretch) {
  end_offset_.store(stretch.end_offset, std::memory_order_relaxed);
  entered_ = stretch.start.row;
  Passed(stretch.start.offset);
  rows_.store(Pack(stretch.start.row, stretch.end), std::memory_order_release);
}

std::int64_t RleRowShare::Enter(std::int64_t row) {
  std::uint64_t rows = rows_.load(std::memory_order_relaxed);
  for (;;) {
    const std::int64_t end = Unpacked(rows).end;
    entered_ = std::min(row, end);
    if (rows_.compare_exchange_weak(rows, Pack(entered_, end), std::memory_order_relaxed)) {
      return end;
    }
  }
}

void RleRowShare::Passed(std::uint64_t offset) {
  const std::uint32_t version = position_version_.load(std::memory_order_relaxed);
  position_version_.store(version + 1, std::memory_order_relaxed);
  std::atomic_thread_fence(std::memory_order_release);
  position_offset_.store(offset, std::memory_order_relaxed);
  position_row_.store(entered_, std::memory_order_relaxed);
  position_version_.store(version + 2, std::memory_order_release);
}

RleRowStretch RleRowShare::Left() const {
  const Rows rows = Unpacked(rows_.load(std::memory_order_acquire));
  if (rows.row >= rows.end) return {{0, rows.end}, rows.end, 0};
  for (;;) {
    const std::uint32_t version = position_version_.load(std::memory_order_acquire);
    const RleRowStart at{position_offset_.load(std::memory_order_relaxed),
                         position_row_.load(std::memory_order_relaxed)};
    std::atomic_thread_fence(std::memory_order_acquire);
    if (version % 2 == 0 && position_version_.load(std::memory_order_relaxed) == version) {
      return {at, rows.end, end_offset_.load(std::memory_order_relaxed)};
    }
  }
}

bool RleRowShare::Claim(RleRowStart at, std::int64_t end) {
  std::uint64_t rows = rows_.load(std::memory_order_relaxed);
  for (;;) {
    const Rows now = Unpacked(rows);
    if (now.end != end || now.row >= at.row || at.row >= end) return false;
    if (rows_.compare_exchange_weak(rows, Pack(now.row, at.row), std::memory_order_relaxed)) {
      end_offset_.store(at.offset, std::memory_order_relaxed);
      return true;
    }
  }
}

std::optional<RleRowStretch> ClaimRowsAhead(ByteSource& file, bool rle4, RleRowShare& other) {
  const RleRowStretch left = other.Left();
  if (left.start.row >= left.end) return std::nullopt;
  RleCodeReader codes(file, left.start.offset);
  std::int64_t row = left.start.row;
  for (;;) {
    const std::span<const std::uint8_t> ahead = codes.Ahead();
    // Runs of pixels, the most of the codes, up to the next other code, which is
    // then at the front and so whole; a stretch at a time, so that the scan
    // ends soon after the other thread does.
    const std::size_t runs = RunBytes(ahead.first(std::min(ahead.size(), kScanStretch)));
    if (runs > 0) {
      codes.Skip(runs);
      if (other.Row() >= left.end) return std::nullopt;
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
    const std::int64_t other_row = other.Row();
    // Past the other's rows, or the other done: nothing to share.
    if (row >= left.end || other_row >= left.end) return std::nullopt;
    const std::uint64_t at = codes.Offset();
    if (at >= left.end_offset) return std::nullopt;
    const std::uint64_t bytes_before = at - std::min(other.Offset(), at);
    const std::uint64_t bytes_after = left.end_offset - at;
    if (escape == kRleEndOfLine && row > other_row && bytes_before >= bytes_after) {
      if (!other.Claim({at, row}, left.end)) return std::nullopt;
      return RleRowStretch{{at, row}, left.end, left.end_offset};
    }
  }
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "files/bmp/bmp_rle_split.h"

#include <algorithm>

#include "files/bmp/bmp_rle_codes.h"

namespace tarvelin {

namespace {

// About 30 microseconds of the scan.
constexpr std::size_t kScanStretch = std::size_t{64} << 10;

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
    const std::size_t stretch = std::min(ahead.size(), kScanStretch);
    std::size_t runs = 0;
    while (runs + 2 <= stretch && ahead[runs] != 0) runs += 2;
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
    const std::uint64_t first_at = std::min(split.FirstOffset(), at);
    if (escape == kRleEndOfLine && row > first && at - first_at >= file.Size() - std::min(at, file.Size())) {
      if (!split.Claim(row)) return std::nullopt;
      return RleRowStart{at, row};
    }
  }
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "gumps/ranking_transform.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "gumps/rank_walk.h"
#include "gumps/stream_parts.h"

namespace tarvelin {

namespace {

constexpr std::uint32_t kLengthKey = 0x8E2C9A3D;
constexpr std::size_t kCountBytes = 256 * 4;

// The values that occur, in the order of their blocks: by count, largest
// first, equal counts by smaller value first.
struct ValuesByCount {
  std::array<std::uint8_t, 256> values;
  int size = 0;
};

// A stable sort of the values, taken in ascending order, by each byte of their
// counts from the lowest: no comparisons to mispredict, as a sort of a few
// hundred values by comparison spends most of its time doing.
ValuesByCount OrderByCount(const std::array<std::int64_t, 256>& counts) {
  ValuesByCount by_count;
  std::int64_t largest = 0;
  for (int s = 0; s < 256; ++s) {
    if (counts[s] == 0) continue;
    by_count.values[by_count.size++] = static_cast<std::uint8_t>(s);
    largest = std::max(largest, counts[s]);
  }
  std::array<std::uint8_t, 256> sorted;
  for (unsigned shift = 0; largest >> shift != 0; shift += 8) {
    // Larger bytes first.
    const auto digit = [&](std::uint8_t value) {
      return 255 - static_cast<unsigned>(counts[value] >> shift & 0xFF);
    };
    std::array<int, 257> starts{};
    for (int i = 0; i < by_count.size; ++i) ++starts[digit(by_count.values[i]) + 1];
    for (unsigned d = 0; d < 256; ++d) starts[d + 1] += starts[d];
    for (int i = 0; i < by_count.size; ++i) {
      sorted[starts[digit(by_count.values[i])]++] = by_count.values[i];
    }
    std::copy_n(sorted.begin(), by_count.size, by_count.values.begin());
  }
  return by_count;
}

}  // namespace

std::vector<std::uint8_t> UndoRankingTransform(std::vector<std::uint8_t>&& inflated,
                                               const GumpSource& source, ListMoves moves,
                                               WalkWatcher* watcher,
                                               std::span<BesideThread* const> beside) {
  if (inflated.size() < 4 + kCountBytes) {
    throw GumpError(source, "is too short for the byte counts of its ranking transform");
  }
  const std::uint64_t length = ReadUint32Le(inflated, 0) ^ kLengthKey;
  std::uint8_t* stream = inflated.data() + 4;
  const std::size_t stream_size = inflated.size() - 4;
  // The counts and the first ranks are read while the parts of the stream
  // beside are undone, from the first part.
  StreamInParts undoing({stream, stream_size}, moves, beside);
  if (undoing.Undone() < kCountBytes) undoing.Join();

  std::array<std::int64_t, 256> counts;
  std::int64_t total = 0;
  for (int s = 0; s < 256; ++s) {
    counts[s] = static_cast<std::int32_t>(ReadUint32Le(inflated, 4 + 4 * s));
    if (counts[s] < 0) {
      throw GumpError(source, "has a negative byte count in its ranking transform");
    }
    total += counts[s];
  }
  // Put into words only for a message: every read passes here.
  const auto sum = [total] {
    return "has ranking transform byte counts that add up to " + std::to_string(total);
  };
  if (static_cast<std::uint64_t>(total) != length) {
    throw GumpError(source, sum() + ", not its length of " + std::to_string(length));
  }
  if (static_cast<std::uint64_t>(total) > stream_size - kCountBytes) {
    throw GumpError(source, sum() + ", more than its " + std::to_string(stream_size - kCountBytes) +
                                " rank bytes");
  }

  const ValuesByCount by_count = OrderByCount(counts);
  const std::uint8_t* ranks = stream + kCountBytes;
  RankWalk walk;
  walk.size = static_cast<unsigned>(by_count.size);
  // The codes of each block's ranks, and kGone's after them: code i is that
  // of rank byte i + 1, so that each block's codes lie where its start
  // position and ranks but the last do, and kGone's takes the place of the
  // next block's start position.
  const auto codes =
      std::make_unique_for_overwrite<std::uint16_t[]>(static_cast<std::size_t>(total));
  const std::span<const std::uint8_t> coded_bytes =
      total > 0 ? std::span(ranks + 1, static_cast<std::size_t>(total - 1))
                : std::span<const std::uint8_t>{};
  // Those undone are coded while the parts beside are finished.
  const std::size_t undone_ranks = undoing.Undone() - kCountBytes;
  const std::size_t coded_early =
      std::min(coded_bytes.size(), undone_ranks > 0 ? undone_ranks - 1 : 0);
  CodeRanks(coded_bytes.first(coded_early), codes.get(), moves);
  undoing.Join();
  CodeRanks(coded_bytes.subspan(coded_early), codes.get() + coded_early, moves);
  const std::uint16_t gone = GoneCode(moves);
  std::array<bool, 256> placed{};
  std::int64_t block = 0;
  for (int i = 0; i < by_count.size; ++i) {
    const std::uint8_t value = by_count.values[i];
    const std::uint8_t position = ranks[block];
    if (position >= by_count.size || placed[position]) {
      throw GumpError(source, "has a ranking transform start position " + std::to_string(position) +
                                  " outside its list of " + std::to_string(by_count.size) +
                                  " values");
    }
    placed[position] = true;
    walk.list[position] = value;
    walk.next_rank[value] = codes.get() + block;
    block += counts[value];
    codes[block - 1] = gone;
  }
  for (int i = 0; i < by_count.size; ++i) walk.ReadAhead(by_count.values[i]);

  std::vector<std::uint8_t> out(static_cast<std::size_t>(total));
  if (!watcher) {
    WalkRanks(walk, out, source, moves);
    return out;
  }
  WalkProgress& progress = watcher->Start(out);
  try {
    WalkRanks(walk, out, source, moves, &progress);
  } catch (...) {
    // Nothing may read out once it is freed.
    progress.Stop();
    watcher->Stop();
    throw;
  }
  return out;
}

}  // namespace tarvelin

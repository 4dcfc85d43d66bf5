// SPDX-License-Identifier: MIT
#include "gumps/ranking_transform.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "base/byte_order.h"
#include "gumps/beside_thread.h"
#include "gumps/move_to_front.h"
#include "gumps/rank_walk.h"

namespace tarvelin {

namespace {

constexpr std::uint32_t kLengthKey = 0x8E2C9A3D;
constexpr std::size_t kCountBytes = 256 * 4;

// From this many bytes on, a second thread's part of the move-to-front stream
// saves more than handing it over costs.
constexpr std::size_t kPartsFrom = 16 * 1024;

// Undoes the move-to-front stream, its last part on beside when one is given
// and the stream is long enough. The first part keeps 65%: the last one holds
// the ranks of the rarer values, whose places lie further back and take
// longer, and the second thread starts a little later.
void UndoStream(std::span<std::uint8_t> stream, ListMoves moves, BesideThread* beside) {
  if (!beside || stream.size() < kPartsFrom) {
    UndoMoveToFront(stream, moves);
    return;
  }
  const std::span<std::uint8_t> first = stream.first(stream.size() * 13 / 20);
  const std::span<std::uint8_t> last = stream.subspan(first.size());
  beside->Run([last, moves] { UndoMoveToFront(last, moves); });
  const MoveToFrontList list = UndoMoveToFront(first, moves);
  beside->Wait();
  FollowList(last, list, moves);
}

}  // namespace

std::vector<std::uint8_t> UndoRankingTransform(std::vector<std::uint8_t>&& inflated,
                                               const GumpSource& source, ListMoves moves,
                                               WalkWatcher* watcher, BesideThread* beside) {
  if (inflated.size() < 4 + kCountBytes) {
    throw GumpError(source, "is too short for the byte counts of its ranking transform");
  }
  const std::uint64_t length = ReadUint32Le(inflated, 0) ^ kLengthKey;
  std::uint8_t* stream = inflated.data() + 4;
  const std::size_t stream_size = inflated.size() - 4;
  UndoStream({stream, stream_size}, moves, beside);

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

  // The values that occur, their blocks ordered by count, largest first.
  std::array<std::uint8_t, 256> by_count;
  int distinct = 0;
  for (int s = 0; s < 256; ++s) {
    if (counts[s] > 0) by_count[distinct++] = static_cast<std::uint8_t>(s);
  }
  // Equal counts by smaller value first (std::sort, which needs no buffer as
  // std::stable_sort does).
  std::sort(by_count.begin(), by_count.begin() + distinct, [&](std::uint8_t a, std::uint8_t b) {
    return counts[a] != counts[b] ? counts[a] > counts[b] : a < b;
  });
  const std::uint8_t* ranks = stream + kCountBytes;
  RankWalk walk;
  walk.size = static_cast<unsigned>(distinct);
  // Each block but its start position, coded for the walk, and kGone's code
  // after it: as many as the output has bytes.
  const auto widened =
      std::make_unique_for_overwrite<std::uint16_t[]>(static_cast<std::size_t>(total));
  std::uint16_t* wide = widened.get();
  std::array<bool, 256> placed{};
  for (int i = 0; i < distinct; ++i) {
    const std::uint8_t value = by_count[i];
    const std::uint8_t position = *ranks;
    if (position >= distinct || placed[position]) {
      throw GumpError(source, "has a ranking transform start position " + std::to_string(position) +
                                  " outside its list of " + std::to_string(distinct) + " values");
    }
    placed[position] = true;
    walk.list[position] = value;
    walk.next_rank[value] = wide;
    wide = CodeRanks({ranks + 1, ranks + counts[value]}, wide, moves);
    ranks += counts[value];
  }
  for (int i = 0; i < distinct; ++i) walk.ReadAhead(by_count[i]);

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

// SPDX-License-Identifier: MIT
#include "gumps/ranking_transform.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/byte_order.h"
#include "gumps/list_words.h"
#include "gumps/move_to_front.h"

namespace tarvelin {

namespace {

constexpr std::uint32_t kLengthKey = 0x8E2C9A3D;
constexpr std::size_t kCountBytes = 256 * 4;

// The rank a value takes when it is next in front, read ahead so that the walk
// need not wait on the block of the value it has just put in front;
// kGone when the value does not come again.
constexpr std::uint16_t kGone = 256;

}  // namespace

std::vector<std::uint8_t> UndoRankingTransform(std::vector<std::uint8_t>&& inflated,
                                               const GumpSource& source) {
  if (inflated.size() < 4 + kCountBytes) {
    throw GumpError(source, "is too short for the byte counts of its ranking transform");
  }
  const std::uint64_t length = ReadUint32Le(inflated, 0) ^ kLengthKey;
  std::uint8_t* stream = inflated.data() + 4;
  const std::size_t stream_size = inflated.size() - 4;
  UndoMoveToFront({stream, stream_size});

  std::array<std::int64_t, 256> counts;
  std::int64_t total = 0;
  for (int s = 0; s < 256; ++s) {
    counts[s] = static_cast<std::int32_t>(ReadUint32Le(inflated, 4 + 4 * s));
    if (counts[s] < 0) {
      throw GumpError(source, "has a negative byte count in its ranking transform");
    }
    total += counts[s];
  }
  const std::string sum =
      "has ranking transform byte counts that add up to " + std::to_string(total);
  if (static_cast<std::uint64_t>(total) != length) {
    throw GumpError(source, sum + ", not its length of " + std::to_string(length));
  }
  if (static_cast<std::uint64_t>(total) > stream_size - kCountBytes) {
    throw GumpError(source, sum + ", more than its " + std::to_string(stream_size - kCountBytes) +
                                " rank bytes");
  }

  // The values that occur, their blocks ordered by count, largest first.
  std::array<std::uint8_t, 256> by_count;
  int distinct = 0;
  for (int s = 0; s < 256; ++s) {
    if (counts[s] > 0) by_count[distinct++] = static_cast<std::uint8_t>(s);
  }
  std::stable_sort(by_count.begin(), by_count.begin() + distinct,
                   [&](std::uint8_t a, std::uint8_t b) { return counts[a] > counts[b]; });
  const std::uint8_t* ranks = stream + kCountBytes;
  std::array<const std::uint8_t*, 256> next_rank{};
  std::array<const std::uint8_t*, 256> block_end{};
  std::array<std::uint16_t, 256> rank_ahead{};
  // The list of values in the order they come next. Zero bytes past its end
  // keep word loads within it while values are taken off its front.
  std::array<std::uint8_t, 256 + kWordPlaces + 8> list{};
  std::array<bool, 256> placed{};
  for (int i = 0; i < distinct; ++i) {
    const std::uint8_t value = by_count[i];
    const std::uint8_t position = *ranks;
    if (position >= distinct || placed[position]) {
      throw GumpError(source, "has a ranking transform start position " + std::to_string(position) +
                                  " outside its list of " + std::to_string(distinct) + " values");
    }
    placed[position] = true;
    list[position] = value;
    next_rank[value] = ranks + 1;
    ranks += counts[value];
    block_end[value] = ranks;
  }
  const auto read_ahead = [&](std::uint8_t value) {
    const std::uint16_t rank = next_rank[value] < block_end[value] ? *next_rank[value]++ : kGone;
    rank_ahead[value] = rank;
    return rank;
  };
  for (int i = 0; i < distinct; ++i) read_ahead(by_count[i]);

  std::vector<std::uint8_t> out(static_cast<std::size_t>(total));
  unsigned size = static_cast<unsigned>(distinct);
  std::uint64_t lo = LoadWord(list.data());
  std::uint64_t hi = LoadWord(list.data() + 8);
  std::uint8_t* rest = list.data() + kWordPlaces;
  unsigned rank = rank_ahead[lo & 0xFF];
  for (std::uint8_t& byte : out) {
    const auto value = static_cast<std::uint8_t>(lo);
    byte = value;
    // Unless the value comes again at once, the next in front is the one
    // behind it now: its rank is fetched while this move is made.
    const unsigned behind_rank = rank_ahead[lo >> 8 & 0xFF];
    const std::uint64_t down_lo = lo >> 8 | hi << 56;
    const std::uint64_t down_hi = hi >> 8;
    if (rank == kGone) {
      --size;
      lo = down_lo;
      hi = down_hi | std::uint64_t{*rest++} << 56;
      rank = behind_rank;
      continue;
    }
    if (rank >= size) {
      throw GumpError(source, "has a ranking transform rank " + std::to_string(rank) +
                                  " outside its list of " + std::to_string(size) + " values");
    }
    const unsigned next = read_ahead(value);
    if (rank == 0) {
      // The value comes again at once: the list stays as it is.
      rank = next;
      continue;
    }
    if (rank < kWordPlaces) {
      const PlaceMasks& masks = kPlaceMasks[rank];
      const std::uint64_t placed = std::uint64_t{value} << (8 * (rank % 8));
      lo = (down_lo & masks.before[0]) | (placed & masks.at[0]) | (lo & masks.after[0]);
      hi = (down_hi & masks.before[1]) | (placed & masks.at[1]) | (hi & masks.after[1]);
    } else {
      lo = down_lo;
      hi = down_hi | std::uint64_t{rest[0]} << 56;
      TakeFrontAndPut(rest, rank - kWordPlaces, value);
    }
    rank = behind_rank;
  }
  return out;
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "gumps/decode/ranking_transform.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>

#include "base/byte_order.h"

namespace tarvelin {

namespace {

// Step 2: each byte is a place in a list that starts 0, 1, ..., 255; the value
// at that place is the output and moves to the front.
std::vector<std::uint8_t> UndoMoveToFront(std::span<const std::uint8_t> coded) {
  std::array<std::uint8_t, 256> list;
  std::iota(list.begin(), list.end(), 0);
  std::vector<std::uint8_t> out(coded.size());
  for (std::size_t i = 0; i < coded.size(); ++i) {
    const std::uint8_t place = coded[i];
    // Read before the shift below overwrites this place. Coded bytes 2, 2 give 2 (list 2, 0, 1,
    // ...) and then 1 (list 1, 2, 0, ...). A byte cannot index past the 256 entries.
    const std::uint8_t value = list[place];
    std::copy_backward(list.begin(), list.begin() + place, list.begin() + place + 1);
    list[0] = value;
    out[i] = value;
  }
  return out;
}

Error RankingError(const GumpSource& source, const std::string& what, std::size_t number,
                   std::size_t list_size) {
  return GumpError(source, "has a ranking transform " + what + " " + std::to_string(number) +
                               " outside its list of " + std::to_string(list_size) + " values");
}

}  // namespace

ByteCounts ReadByteCounts(std::span<const std::uint8_t> ranking) {
  ByteCounts counts;
  for (int s = 0; s < 256; ++s) {
    counts.of[s] = static_cast<std::int32_t>(ReadUint32Le(ranking, 4 * s));
    counts.negative |= counts.of[s] < 0;
    // 256 counts of 32 bits cannot overflow the 64-bit total.
    counts.total += counts.of[s];
  }
  return counts;
}

std::vector<std::uint8_t> ValuesByCount(const ByteCounts& counts) {
  std::vector<std::uint8_t> values;
  for (int s = 0; s < 256; ++s) {
    if (counts.of[s] > 0) values.push_back(static_cast<std::uint8_t>(s));
  }
  // Stability keeps equal counts in the ascending order they were pushed in: counts of 2 for value
  // 5, 3 for 7 and 2 for 9 give 7, 5, 9. Another order would misplace the blocks.
  std::stable_sort(values.begin(), values.end(),
                   [&](std::uint8_t a, std::uint8_t b) { return counts.of[a] > counts.of[b]; });
  return values;
}

std::vector<std::uint8_t> UndoRankingTransform(std::span<const std::uint8_t> inflated,
                                               const GumpSource& source) {
  // Step 1: the length word.
  if (inflated.size() < 4 + kRankingCountBytes) {
    throw GumpError(source, "is too short for the byte counts of its ranking transform");
  }
  const std::uint64_t length = ReadUint32Le(inflated, 0) ^ kRankingLengthKey;

  // The counts are move-to-front coded along with the ranks, so the whole stream is undone before
  // they can be read.
  const std::vector<std::uint8_t> ranking = UndoMoveToFront(inflated.subspan(4));

  // Step 3: the counts, then the rank bytes in one block per value.
  const ByteCounts counts = ReadByteCounts(ranking);
  if (counts.negative) {
    throw GumpError(source, "has a negative byte count in its ranking transform");
  }
  const std::int64_t total = counts.total;
  const std::string sum =
      "has ranking transform byte counts that add up to " + std::to_string(total);
  if (static_cast<std::uint64_t>(total) != length) {
    throw GumpError(source, sum + ", not its length of " + std::to_string(length));
  }
  // Cannot wrap below zero, as the length check at the top leaves at least kRankingCountBytes
  // here.
  const std::size_t rank_bytes = ranking.size() - kRankingCountBytes;
  if (static_cast<std::uint64_t>(total) > rank_bytes) {
    throw GumpError(source, sum + ", more than its " + std::to_string(rank_bytes) + " rank bytes");
  }

  // Step 4: the list of values still to come, in the order of their next
  // occurrence; each value's first block byte is its place in it.
  const std::vector<std::uint8_t> values = ValuesByCount(counts);
  std::vector<std::uint8_t> list(values.size());
  std::array<bool, 256> placed{};
  std::array<std::size_t, 256> next_rank{};
  std::array<std::size_t, 256> block_end{};
  std::size_t block = kRankingCountBytes;
  // A value that occurs n times has a block of n bytes: its start position, then n - 1 ranks. The
  // first block, with a count of 3, starts at 1024, has its ranks at 1025 and 1026 and ends at
  // 1027. The sum checked above keeps these reads inside ranking.
  for (const std::uint8_t value : values) {
    const std::uint8_t place = ranking[block];
    // There are as many places as values, so refusing repeats means that the list ends up with no
    // gaps.
    if (place >= values.size() || placed[place]) {
      throw RankingError(source, "start position", place, values.size());
    }
    placed[place] = true;
    list[place] = value;
    next_rank[value] = block + 1;
    block += static_cast<std::size_t>(counts.of[value]);
    block_end[value] = block;
  }

  std::vector<std::uint8_t> out(static_cast<std::size_t>(total));
  for (std::uint8_t& byte : out) {
    // The list is not empty here: a value leaves it only at its last occurrence, and the counts
    // add up to the size of out.
    const std::uint8_t value = list.front();
    byte = value;
    // No ranks are left, so this was the value's last occurrence.
    if (next_rank[value] == block_end[value]) {
      list.erase(list.begin());
      continue;
    }
    const std::uint8_t rank = ranking[next_rank[value]++];
    if (rank >= list.size()) throw RankingError(source, "rank", rank, list.size());
    // The front value moves back to place rank and those it passes move up one. With A, B listed,
    // A's rank 1 and B without ranks, the output is A, B, A. Rank 0 repeats the value at once.
    std::rotate(list.begin(), list.begin() + 1, list.begin() + rank + 1);
  }
  return out;
}

}  // namespace tarvelin

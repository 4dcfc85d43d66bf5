// SPDX-License-Identifier: MIT
#include "gumps/write/ranking_encode.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "base/byte_order.h"
#include "gumps/decode/ranking_transform.h"

namespace tarvelin {

namespace {

// The counts, then one block of rank bytes per value that occurs, largest
// count first. A value's block starts with the number of distinct values seen
// before its first occurrence; each later occurrence adds how many distinct
// values came between it and the one before, which is the value's place in a
// list of the values seen, most recent first.
std::vector<std::uint8_t> RankingStream(std::span<const std::uint8_t> data) {
  std::array<std::vector<std::uint8_t>, 256> blocks;
  std::vector<std::uint8_t> recent;
  for (const std::uint8_t value : data) {
    const auto found = std::ranges::find(recent, value);
    const auto place = static_cast<std::uint8_t>(found - recent.begin());
    blocks[value].push_back(place);
    if (found == recent.end()) {
      recent.insert(recent.begin(), value);
    } else {
      std::rotate(recent.begin(), found, found + 1);
    }
  }
  std::vector<std::uint8_t> ranking;
  ranking.reserve(kRankingCountBytes + data.size());
  ByteCounts counts;
  for (int s = 0; s < 256; ++s) {
    counts.of[s] = static_cast<std::int64_t>(blocks[s].size());
    AppendUint32Le(ranking, static_cast<std::uint32_t>(counts.of[s]));
  }
  for (const std::uint8_t value : ValuesByCount(counts)) {
    ranking.insert(ranking.end(), blocks[value].begin(), blocks[value].end());
  }
  return ranking;
}

std::vector<std::uint8_t> MoveToFront(std::span<const std::uint8_t> bytes) {
  std::array<std::uint8_t, 256> list;
  std::iota(list.begin(), list.end(), 0);
  std::vector<std::uint8_t> coded;
  coded.reserve(bytes.size());
  for (const std::uint8_t value : bytes) {
    const auto found = std::ranges::find(list, value);
    coded.push_back(static_cast<std::uint8_t>(found - list.begin()));
    std::rotate(list.begin(), found, found + 1);
  }
  return coded;
}

}  // namespace

std::vector<std::uint8_t> ApplyRankingTransform(std::span<const std::uint8_t> data) {
  std::vector<std::uint8_t> out;
  AppendUint32Le(out, static_cast<std::uint32_t>(data.size()) ^ kRankingLengthKey);
  const std::vector<std::uint8_t> coded = MoveToFront(RankingStream(data));
  out.insert(out.end(), coded.begin(), coded.end());
  return out;
}

}  // namespace tarvelin

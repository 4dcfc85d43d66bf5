// SPDX-License-Identifier: MIT
#include "gumps/ranking_transform.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>
#include <string>

#include "gumps/le_read.h"

namespace tarvelin {

namespace {

constexpr std::uint32_t kLengthKey = 0x8E2C9A3D;
constexpr std::size_t kCountBytes = 256 * 4;

void UndoMoveToFront(std::uint8_t* bytes, std::size_t count) {
  std::array<std::uint8_t, 256> list;
  std::iota(list.begin(), list.end(), 0);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t position = bytes[i];
    const std::uint8_t value = list[position];
    std::memmove(list.data() + 1, list.data(), position);
    list[0] = value;
    bytes[i] = value;
  }
}

}  // namespace

std::vector<std::uint8_t> UndoRankingTransform(std::vector<std::uint8_t>&& inflated,
                                               const GumpSource& source) {
  if (inflated.size() < 4 + kCountBytes) {
    throw GumpError(source, "is too short for the byte counts of its ranking transform");
  }
  const std::uint64_t length = LoadU32(inflated.data()) ^ kLengthKey;
  std::uint8_t* stream = inflated.data() + 4;
  const std::size_t stream_size = inflated.size() - 4;
  UndoMoveToFront(stream, stream_size);

  std::array<std::int64_t, 256> counts;
  std::int64_t total = 0;
  for (int s = 0; s < 256; ++s) {
    counts[s] = LoadI32(stream + 4 * s);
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
  std::array<std::int64_t, 256> ranks_left{};
  // The list has room in front: taking the first value off moves the start on.
  std::array<std::uint8_t, 256> list;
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
    ranks_left[value] = counts[value] - 1;
    ranks += counts[value];
  }

  std::vector<std::uint8_t> out(static_cast<std::size_t>(total));
  std::size_t front = 0;
  std::size_t size = static_cast<std::size_t>(distinct);
  for (std::uint8_t& byte : out) {
    const std::uint8_t value = list[front];
    byte = value;
    if (ranks_left[value] == 0) {
      ++front;
      --size;
      continue;
    }
    --ranks_left[value];
    const std::uint8_t rank = *next_rank[value]++;
    if (rank >= size) {
      throw GumpError(source, "has a ranking transform rank " + std::to_string(rank) +
                                  " outside its list of " + std::to_string(size) + " values");
    }
    std::memmove(list.data() + front, list.data() + front + 1, rank);
    list[front + rank] = value;
  }
  return out;
}

}  // namespace tarvelin

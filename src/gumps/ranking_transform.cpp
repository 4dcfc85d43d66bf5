// SPDX-License-Identifier: MIT
#include "gumps/ranking_transform.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>
#include <string>

#include "base/byte_order.h"

namespace tarvelin {

namespace {

constexpr std::uint32_t kLengthKey = 0x8E2C9A3D;
constexpr std::size_t kCountBytes = 256 * 4;

// Both lists are walked one byte at a time, and nearly every move is within
// their first eight places: those places live in a register word (byte i of
// the word is place i), the rest in memory.
std::uint64_t LoadWord(const std::uint8_t* p) { return ReadUint64Le({p, 8}, 0); }

void StoreWord(std::uint8_t* p, std::uint64_t word) {
  PutUint32Le(p, static_cast<std::uint32_t>(word));
  PutUint32Le(p + 4, static_cast<std::uint32_t>(word >> 32));
}

// The bytes above place `place` of a word.
constexpr std::uint64_t Above(unsigned place) {
  return place >= 7 ? 0 : ~std::uint64_t{0} << (8 * (place + 1));
}

void UndoMoveToFront(std::uint8_t* bytes, std::size_t count) {
  std::array<std::uint8_t, 256> list;
  std::iota(list.begin(), list.end(), 0);
  std::uint64_t head = LoadWord(list.data());
  for (std::size_t i = 0; i < count; ++i) {
    const unsigned position = bytes[i];
    if (position < 8) {
      const std::uint64_t value = head >> (8 * position) & 0xFF;
      head = (head & Above(position)) | ((head << 8) & ~Above(position)) | value;
      bytes[i] = static_cast<std::uint8_t>(value);
      continue;
    }
    StoreWord(list.data(), head);
    const std::uint8_t value = list[position];
    std::memmove(list.data() + 1, list.data(), position);
    list[0] = value;
    head = LoadWord(list.data());
    bytes[i] = value;
  }
}

// The rank a value takes when it is next in front, read ahead so that the walk
// waits on one load a byte; kGone when the value does not come again.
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
  UndoMoveToFront(stream, stream_size);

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
  // The list of values in the order they come next. Taking the first off moves
  // its start on; eight bytes past the end keep word loads within it.
  std::array<std::uint8_t, 256 + 8> list{};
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
    rank_ahead[value] = next_rank[value] < block_end[value] ? *next_rank[value]++ : kGone;
  };
  for (int i = 0; i < distinct; ++i) read_ahead(by_count[i]);

  std::vector<std::uint8_t> out(static_cast<std::size_t>(total));
  std::size_t front = 0;
  unsigned size = static_cast<unsigned>(distinct);
  std::uint64_t head = LoadWord(list.data());
  for (std::uint8_t& byte : out) {
    const auto value = static_cast<std::uint8_t>(head);
    byte = value;
    const unsigned rank = rank_ahead[value];
    if (rank == kGone) {
      ++front;
      --size;
      head = (head >> 8) | std::uint64_t{list[front + 7]} << 56;
      continue;
    }
    if (rank >= size) {
      throw GumpError(source, "has a ranking transform rank " + std::to_string(rank) +
                                  " outside its list of " + std::to_string(size) + " values");
    }
    read_ahead(value);
    if (rank < 8) {
      const std::uint64_t moved = rank == 0 ? 0 : ~std::uint64_t{0} >> (64 - 8 * rank);
      head = ((head >> 8) & moved) | std::uint64_t{value} << (8 * rank) | (head & Above(rank));
      continue;
    }
    StoreWord(list.data() + front, head);
    std::memmove(list.data() + front, list.data() + front + 1, rank);
    list[front + rank] = value;
    head = LoadWord(list.data() + front);
  }
  return out;
}

}  // namespace tarvelin

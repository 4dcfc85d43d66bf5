// SPDX-License-Identifier: MIT
#include "gumps/ranking_transform.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>

#include "base/byte_order.h"

namespace tarvelin {

namespace {

constexpr std::uint32_t kLengthKey = 0x8E2C9A3D;
constexpr std::size_t kCountBytes = 256 * 4;

// Both lists are walked one byte at a time, and nearly every move is within
// their first sixteen places: those places live in two register words (byte i
// of words[0] is place i, of words[1] place 8 + i), the rest in memory. A move
// within them is a masked blend of the words, without a branch on the rank.
std::uint64_t LoadWord(const std::uint8_t* p) { return ReadUint64Le({p, 8}, 0); }

void StoreWord(std::uint8_t* p, std::uint64_t word) {
  PutUint32Le(p, static_cast<std::uint32_t>(word));
  PutUint32Le(p + 4, static_cast<std::uint32_t>(word >> 32));
}

constexpr unsigned kRegisterPlaces = 16;

// For a rank r within the register places: the bytes of each word before
// place r, at it and after it.
struct RankMasks {
  std::uint64_t before[2];
  std::uint64_t at[2];
  std::uint64_t after[2];
};

constexpr std::array<RankMasks, kRegisterPlaces> MakeRankMasks() {
  std::array<RankMasks, kRegisterPlaces> all{};
  for (unsigned rank = 0; rank < kRegisterPlaces; ++rank) {
    for (unsigned place = 0; place < kRegisterPlaces; ++place) {
      const std::uint64_t bits = std::uint64_t{0xFF} << (8 * (place % 8));
      RankMasks& masks = all[rank];
      (place < rank ? masks.before : place == rank ? masks.at : masks.after)[place / 8] |= bits;
    }
  }
  return all;
}

constexpr std::array<RankMasks, kRegisterPlaces> kRankMasks = MakeRankMasks();

// The moves past the register places, a word at a time: moving place `place`
// of `places` to the front, returning what was there, and taking the front off
// to put `value` at `place`. Each word is read before the word it overlaps is
// written; the first leaves `places` as is from `place` on, the second reads
// eight bytes past `place`.
std::uint8_t MoveToFront(std::uint8_t* places, unsigned place, std::uint8_t front) {
  const std::uint8_t value = places[place];
  for (; place >= 8; place -= 8) StoreWord(places + place - 7, LoadWord(places + place - 8));
  const std::uint64_t keep = kRankMasks[place].after[0];
  const std::uint64_t word = LoadWord(places);
  StoreWord(places, ((word << 8 | front) & ~keep) | (word & keep));
  return value;
}

void TakeFrontAndPut(std::uint8_t* places, unsigned place, std::uint8_t value) {
  unsigned at = 0;
  for (; at + 8 <= place; at += 8) StoreWord(places + at, LoadWord(places + at + 1));
  const RankMasks& masks = kRankMasks[place - at];
  const std::uint64_t placed = std::uint64_t{value} << (8 * (place - at));
  const std::uint64_t word = LoadWord(places + at);
  StoreWord(places + at, (LoadWord(places + at + 1) & masks.before[0]) | placed |
                             (word & masks.after[0]));
}

void UndoMoveToFront(std::uint8_t* bytes, std::size_t count) {
  std::uint64_t lo = 0x0706050403020100;
  std::uint64_t hi = 0x0F0E0D0C0B0A0908;
  std::array<std::uint8_t, 256 - kRegisterPlaces> rest;
  std::iota(rest.begin(), rest.end(), kRegisterPlaces);
  for (std::size_t i = 0; i < count; ++i) {
    const unsigned position = bytes[i];
    if (position < kRegisterPlaces) {
      const RankMasks& masks = kRankMasks[position];
      const std::uint64_t value = (position < 8 ? lo : hi) >> (8 * (position % 8)) & 0xFF;
      const std::uint64_t up_lo = lo << 8 | value;
      const std::uint64_t up_hi = hi << 8 | lo >> 56;
      lo = (up_lo & ~masks.after[0]) | (lo & masks.after[0]);
      hi = (up_hi & ~masks.after[1]) | (hi & masks.after[1]);
      bytes[i] = static_cast<std::uint8_t>(value);
      continue;
    }
    const std::uint8_t value =
        MoveToFront(rest.data(), position - kRegisterPlaces, static_cast<std::uint8_t>(hi >> 56));
    hi = hi << 8 | lo >> 56;
    lo = lo << 8 | value;
    bytes[i] = value;
  }
}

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
  // The list of values in the order they come next. Zero bytes past its end
  // keep word loads within it while values are taken off its front.
  std::array<std::uint8_t, 256 + kRegisterPlaces + 8> list{};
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
  std::uint8_t* rest = list.data() + kRegisterPlaces;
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
    if (rank < kRegisterPlaces) {
      const RankMasks& masks = kRankMasks[rank];
      const std::uint64_t placed = std::uint64_t{value} << (8 * (rank % 8));
      lo = (down_lo & masks.before[0]) | (placed & masks.at[0]) | (lo & masks.after[0]);
      hi = (down_hi & masks.before[1]) | (placed & masks.at[1]) | (hi & masks.after[1]);
    } else {
      lo = down_lo;
      hi = down_hi | std::uint64_t{rest[0]} << 56;
      TakeFrontAndPut(rest, rank - kRegisterPlaces, value);
    }
    rank = rank == 0 ? next : behind_rank;
  }
  return out;
}

}  // namespace tarvelin

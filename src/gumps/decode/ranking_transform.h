// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "gumps/container/gump_error.h"

namespace tarvelin {

// The gump data that compression 3 holds once inflated, undone step by step: a
// length word, then a move-to-front coded stream of 256 byte counts and the
// symbol-ranking bytes. This is the reference that decides every result and
// message. Raises GumpError naming source when the data is too short for its
// counts, a count is negative, the counts do not add up to the length word or
// to the rank bytes present, or a start position or rank lies outside the list
// of values.
std::vector<std::uint8_t> UndoRankingTransform(std::span<const std::uint8_t> inflated,
                                               const GumpSource& source);

// The length word is the output length XOR this key.
constexpr std::uint32_t kRankingLengthKey = 0x8E2C9A3D;
// The ranking stream starts with 256 i32 counts.
constexpr std::size_t kRankingCountBytes = 256 * 4;

// The byte counts C[0..255] at the start of a ranking stream (of at least
// kRankingCountBytes bytes): how often each value occurs in the output.
struct ByteCounts {
  std::array<std::int64_t, 256> of{};
  std::int64_t total = 0;  // their sum, when none is negative
  bool negative = false;
};
ByteCounts ReadByteCounts(std::span<const std::uint8_t> ranking);

// The values that occur, in the order of their blocks in the ranking stream:
// largest count first, equal counts by smaller value first.
std::vector<std::uint8_t> ValuesByCount(const ByteCounts& counts);

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "gumps/gump_error.h"
#include "gumps/list_moves.h"
#include "gumps/walk_progress.h"

namespace tarvelin {

// The symbol ranking walk that ends undoing the ranking transform, set up by
// UndoRankingTransform from the counts and start positions it has checked.
struct RankWalk {
  // The rank that stands for a value that does not come again.
  static constexpr unsigned kGone = 256;

  // The values still to come, in the order they come next; the zero bytes
  // after them keep the walk's loads within the list as values leave it.
  std::array<std::uint8_t, 256 + 64> list{};
  unsigned size = 0;
  // For each value, the code of its next rank: its rank bytes coded, each
  // value's followed by kGone's code (CodeRanks, GoneCode), so that reading
  // one needs no check for the end.
  std::array<const std::uint16_t*, 256> next_rank{};
  // For each value in the list, the code of the rank it takes when it is next
  // in front.
  std::array<std::uint16_t, 256> rank_ahead{};

  // Reads the code of value's next rank into rank_ahead and returns it.
  std::uint16_t ReadAhead(std::uint8_t value) { return rank_ahead[value] = *next_rank[value]++; }
};

// Writes to codes the code of each of ranks for the walk with moves.
void CodeRanks(std::span<const std::uint8_t> ranks, std::uint16_t* codes, ListMoves moves);

// The code of kGone for the walk with moves.
std::uint16_t GoneCode(ListMoves moves);

// Walks out.size() steps, each writing the value in front and moving it back
// by its rank or, when it does not come again, taking it off; tells progress,
// when given, how much of out is written as it goes. Raises GumpError naming
// source when a rank lies outside the list. The walk's ranks are coded by
// CodeRanks with the same moves. Both ways of moves give the same bytes and
// errors.
void WalkRanks(const RankWalk& walk, std::span<std::uint8_t> out, const GumpSource& source,
               ListMoves moves, WalkProgress* progress = nullptr);

}  // namespace tarvelin

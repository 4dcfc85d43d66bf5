// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "gumps/gump_error.h"
#include "gumps/list_moves.h"
#include "gumps/walk_progress.h"

namespace tarvelin {

class BesideThread;

// The gump data that compression 3 holds once inflated: a length word, then a
// move-to-front coded stream of 256 byte counts and the symbol-ranking bytes.
// Takes the inflated bytes (and codes the stream back in their place). Raises
// GumpError naming source when the data is too short for its counts, the counts
// do not add up to the length word or to the bytes present, or a start
// position or rank lies outside the list of values. Both ways of moves give
// the same bytes and errors; the slower one is there for tests to hold them to
// each other. A watcher, when given, is started with the output once the
// stream is checked, and stopped when the walk then fails. Threads beside,
// when given (taken, no job running), each undo a part of a long move-to-front
// stream meanwhile.
std::vector<std::uint8_t> UndoRankingTransform(std::vector<std::uint8_t>&& inflated,
                                               const GumpSource& source,
                                               ListMoves moves = FastestListMoves(),
                                               WalkWatcher* watcher = nullptr,
                                               std::span<BesideThread* const> beside = {});

}  // namespace tarvelin

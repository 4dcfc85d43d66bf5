// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "gumps/list_moves.h"

namespace tarvelin {

// The list of values that undoing move-to-front coding ends with.
using MoveToFrontList = std::array<std::uint8_t, 256>;

// Undoes move-to-front coding in place: with a list that starts 0, 1, ..., 255,
// each byte, a place in the list, becomes the value at that place, which then
// moves to the front. Every byte is a valid place, so this cannot fail. Both
// ways of moves give the same bytes. Returns the list as it ends.
MoveToFrontList UndoMoveToFront(std::span<std::uint8_t> bytes, ListMoves moves);

// The moves depend on the places alone, not on the values: a stream's last
// part undone from the starting list becomes what undoing it after the part
// before gives when each byte b is replaced by list[b], list being the list
// that part ended with. Makes that replacement.
void FollowList(std::span<std::uint8_t> bytes, const MoveToFrontList& list, ListMoves moves);

}  // namespace tarvelin

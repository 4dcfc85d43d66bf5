// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

#include "gumps/list_moves.h"

namespace tarvelin {

// Undoes move-to-front coding in place: with a list that starts 0, 1, ..., 255,
// each byte, a place in the list, becomes the value at that place, which then
// moves to the front. Every byte is a valid place, so this cannot fail. Both
// ways of moves give the same bytes.
void UndoMoveToFront(std::span<std::uint8_t> bytes, ListMoves moves);

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

namespace tarvelin {

// Undoes move-to-front coding in place: with a list that starts 0, 1, ..., 255,
// each byte, a place in the list, becomes the value at that place, which then
// moves to the front. Every byte is a valid place, so this cannot fail. Uses
// the processor's byte shuffles (SSSE3) where it has them.
void UndoMoveToFront(std::span<std::uint8_t> bytes);

// The two ways of UndoMoveToFront, for tests that hold them to each other: in
// general-purpose registers, and with byte shuffles, which only a processor
// for which HasByteShuffles() holds may run.
void UndoMoveToFrontInWords(std::span<std::uint8_t> bytes);
bool HasByteShuffles();
void UndoMoveToFrontByShuffles(std::span<std::uint8_t> bytes);

}  // namespace tarvelin

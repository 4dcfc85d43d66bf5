// SPDX-License-Identifier: MIT
#pragma once

// The list walks of the ranking transform have a second way for x86
// processors with SSSE3 byte shuffles, compiled for them alone and chosen when
// the program runs.
#if defined(__x86_64__) || defined(__i386__)
#define TARVELIN_BYTE_SHUFFLES 1
#define TARVELIN_BYTE_SHUFFLES_TARGET __attribute__((target("ssse3")))
#endif

namespace tarvelin {

// How the list walks move bytes: in general-purpose registers, or with byte
// shuffles, which only a processor that has them may run.
enum class ListMoves { kInWords, kByShuffles };

// kByShuffles where this processor has SSSE3, otherwise kInWords.
ListMoves FastestListMoves();

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

// The list walks of the ranking transform have a second way for x86
// processors with SSSE3 byte shuffles, compiled for them alone and chosen when
// the program runs.
#if defined(__x86_64__) || defined(__i386__)
#define TARVELIN_BYTE_SHUFFLES 1
#define TARVELIN_BYTE_SHUFFLES_TARGET __attribute__((target("ssse3")))
#include <tmmintrin.h>
#endif

#include <cstdint>

namespace tarvelin {

#ifdef TARVELIN_BYTE_SHUFFLES

// A byte shuffle of a 16-byte register: byte i of the result is byte from[i]
// of the register, or zero where from[i] is kShuffleZero.
struct alignas(16) Shuffle {
  std::uint8_t from[16];
};

constexpr std::uint8_t kShuffleZero = 0x80;

TARVELIN_BYTE_SHUFFLES_TARGET inline __m128i LoadShuffle(const Shuffle& shuffle) {
  return _mm_load_si128(reinterpret_cast<const __m128i*>(shuffle.from));
}

#endif

// How the list walks move bytes: in general-purpose registers, or with byte
// shuffles, which only a processor that has them may run.
enum class ListMoves { kInWords, kByShuffles };

// kByShuffles where this processor has SSSE3, otherwise kInWords.
ListMoves FastestListMoves();

}  // namespace tarvelin

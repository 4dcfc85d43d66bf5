// SPDX-License-Identifier: MIT
#pragma once

// The list walks of the ranking transform have two more ways for x86
// processors: with SSSE3 byte shuffles, and with the AVX-512 byte permutes
// that hold 64 places of a list in one register. Each is compiled for its
// processors alone and chosen when the program runs.
#if defined(__x86_64__) || defined(__i386__)
#define TARVELIN_BYTE_SHUFFLES 1
#define TARVELIN_BYTE_SHUFFLES_TARGET __attribute__((target("ssse3")))
#define TARVELIN_BYTE_PERMUTES_TARGET __attribute__((target("avx512f,avx512bw,avx512vbmi")))
#include <immintrin.h>
#endif

#include <cstdint>
#include <vector>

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

// A byte permute of a 64-byte register: byte i of the result is byte from[i].
struct alignas(64) Permute {
  std::uint8_t from[64];
};

// Byte i of the result is byte from[i] of bytes. (The masked form keeps GCC
// 12's headers from warning of an undefined register; every byte is taken.)
TARVELIN_BYTE_PERMUTES_TARGET inline __m512i PermuteBytes(__m512i from, __m512i bytes) {
  return _mm512_maskz_permutexvar_epi8(~std::uint64_t{0}, from, bytes);
}

TARVELIN_BYTE_PERMUTES_TARGET inline __m512i PermuteBytes(const Permute& permute, __m512i bytes) {
  return PermuteBytes(_mm512_load_si512(permute.from), bytes);
}

#endif

// How the list walks move bytes: in general-purpose registers, with byte
// shuffles or with byte permutes, which only a processor that has them may run.
enum class ListMoves { kInWords, kByShuffles, kByPermutes };

// kByPermutes where this processor has AVX-512 byte permutes (VBMI), otherwise
// kByShuffles where it has SSSE3, otherwise kInWords.
ListMoves FastestListMoves();

// Every way this processor runs, kInWords first.
std::vector<ListMoves> ListMovesHere();

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "gumps/move_to_front.h"

#include <array>
#include <numeric>

#include "gumps/list_words.h"

#ifdef TARVELIN_BYTE_SHUFFLES
#include <tmmintrin.h>
#endif

namespace tarvelin {

namespace {

// The list past the places that live in registers.
using Rest = std::array<std::uint8_t, 256 - kWordPlaces>;

Rest InitialRest() {
  Rest rest;
  std::iota(rest.begin(), rest.end(), kWordPlaces);
  return rest;
}

#ifdef TARVELIN_BYTE_SHUFFLES

// For a place p within a 16-byte register: the shuffle that moves byte p to
// the front and bytes 0 to p - 1 one on.
struct alignas(16) Shuffle {
  std::uint8_t from[16];
};

constexpr std::array<Shuffle, 16> MakeFrontShuffles() {
  std::array<Shuffle, 16> all{};
  for (unsigned place = 0; place < 16; ++place) {
    for (unsigned to = 0; to < 16; ++to) {
      all[place].from[to] = static_cast<std::uint8_t>(to == 0 ? place : to <= place ? to - 1 : to);
    }
  }
  return all;
}

constexpr std::array<Shuffle, 16> kFrontShuffles = MakeFrontShuffles();

#endif

void UndoInWords(std::span<std::uint8_t> bytes) {
  std::uint64_t lo = 0x0706050403020100;
  std::uint64_t hi = 0x0F0E0D0C0B0A0908;
  Rest rest = InitialRest();
  for (std::uint8_t& byte : bytes) {
    const unsigned place = byte;
    if (place < kWordPlaces) {
      const PlaceMasks& masks = kPlaceMasks[place];
      const std::uint64_t value = (place < 8 ? lo : hi) >> (8 * (place % 8)) & 0xFF;
      const std::uint64_t up_lo = lo << 8 | value;
      const std::uint64_t up_hi = hi << 8 | lo >> 56;
      lo = (up_lo & ~masks.after[0]) | (lo & masks.after[0]);
      hi = (up_hi & ~masks.after[1]) | (hi & masks.after[1]);
      byte = static_cast<std::uint8_t>(value);
      continue;
    }
    const std::uint8_t value =
        MovePlaceToFront(rest.data(), place - kWordPlaces, static_cast<std::uint8_t>(hi >> 56));
    hi = hi << 8 | lo >> 56;
    lo = lo << 8 | value;
    byte = value;
  }
}

#ifdef TARVELIN_BYTE_SHUFFLES

// The first sixteen places in one vector register: a move among them is one
// shuffle.
TARVELIN_BYTE_SHUFFLES_TARGET void UndoByShuffles(std::span<std::uint8_t> bytes) {
  __m128i front = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  Rest rest = InitialRest();
  for (std::uint8_t& byte : bytes) {
    const unsigned place = byte;
    if (place < 16) {
      front = _mm_shuffle_epi8(
          front, _mm_load_si128(reinterpret_cast<const __m128i*>(&kFrontShuffles[place])));
    } else {
      const auto last = static_cast<std::uint8_t>(_mm_extract_epi16(front, 7) >> 8);
      const std::uint8_t value = MovePlaceToFront(rest.data(), place - 16, last);
      front = _mm_or_si128(_mm_slli_si128(front, 1), _mm_cvtsi32_si128(value));
    }
    byte = static_cast<std::uint8_t>(_mm_cvtsi128_si32(front));
  }
}

#endif

}  // namespace

void UndoMoveToFront(std::span<std::uint8_t> bytes, [[maybe_unused]] ListMoves moves) {
#ifdef TARVELIN_BYTE_SHUFFLES
  if (moves == ListMoves::kByShuffles) {
    UndoByShuffles(bytes);
    return;
  }
#endif
  UndoInWords(bytes);
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "gumps/move_to_front.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "base/byte_order.h"
#include "gumps/list_words.h"

namespace tarvelin {

namespace {

#ifdef TARVELIN_BYTE_SHUFFLES

// Shuffles of a 16-byte register, one for each place p in it.
using Shuffles = std::array<Shuffle, 16>;

template <typename From>
constexpr Shuffles MakeShuffles(From from) {
  Shuffles all{};
  for (unsigned place = 0; place < 16; ++place) {
    for (unsigned to = 0; to < 16; ++to) all[place].from[to] = from(place, to);
  }
  return all;
}

// Byte p to the front, bytes 0 to p - 1 one on.
constexpr Shuffles kToFront = MakeShuffles([](unsigned place, unsigned to) {
  return static_cast<std::uint8_t>(to == 0 ? place : to <= place ? to - 1 : to);
});
// Byte p out, bytes 0 to p - 1 one on, byte 0 left zero.
constexpr Shuffles kOut = MakeShuffles([](unsigned place, unsigned to) {
  return static_cast<std::uint8_t>(to == 0 ? kShuffleZero : to <= place ? to - 1 : to);
});
// Byte p alone, at the front.
constexpr Shuffles kPick = MakeShuffles([](unsigned place, unsigned to) {
  return static_cast<std::uint8_t>(to == 0 ? place : kShuffleZero);
});

// The places of a 64-byte register with byte p moved to the front, one for
// each place p.
constexpr std::array<Permute, 64> kToFrontPermutes = [] {
  std::array<Permute, 64> all{};
  for (unsigned place = 0; place < 64; ++place) {
    for (unsigned to = 0; to < 64; ++to) {
      all[place].from[to] = static_cast<std::uint8_t>(to == 0 ? place : to <= place ? to - 1 : to);
    }
  }
  return all;
}();

#endif

MoveToFrontList UndoInWords(std::span<std::uint8_t> bytes) {
  std::uint64_t lo = 0x0706050403020100;
  std::uint64_t hi = 0x0F0E0D0C0B0A0908;
  std::array<std::uint8_t, 256 - kWordPlaces> rest;
  std::iota(rest.begin(), rest.end(), kWordPlaces);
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
  MoveToFrontList list;
  StoreWord(list.data(), lo);
  StoreWord(list.data() + 8, hi);
  std::copy(rest.begin(), rest.end(), list.begin() + kWordPlaces);
  return list;
}

#ifdef TARVELIN_BYTE_SHUFFLES

// The first 32 places in two vector registers: a move within the first
// sixteen is one shuffle, within the next sixteen a few.
TARVELIN_BYTE_SHUFFLES_TARGET MoveToFrontList UndoByShuffles(std::span<std::uint8_t> bytes) {
  __m128i first = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  __m128i second = _mm_setr_epi8(16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31);
  std::array<std::uint8_t, 256 - 32> rest;
  std::iota(rest.begin(), rest.end(), 32);
  for (std::uint8_t& byte : bytes) {
    const unsigned place = byte;
    if (place < 16) {
      first = _mm_shuffle_epi8(first, LoadShuffle(kToFront[place]));
    } else if (place < 32) {
      const __m128i value = _mm_shuffle_epi8(second, LoadShuffle(kPick[place - 16]));
      second = _mm_or_si128(_mm_shuffle_epi8(second, LoadShuffle(kOut[place - 16])),
                            _mm_srli_si128(first, 15));
      first = _mm_or_si128(_mm_slli_si128(first, 1), value);
    } else {
      const auto last = static_cast<std::uint8_t>(_mm_extract_epi16(second, 7) >> 8);
      const std::uint8_t value = MovePlaceToFront(rest.data(), place - 32, last);
      second = _mm_alignr_epi8(second, first, 15);
      first = _mm_or_si128(_mm_slli_si128(first, 1), _mm_cvtsi32_si128(value));
    }
    byte = static_cast<std::uint8_t>(_mm_cvtsi128_si32(first));
  }
  MoveToFrontList list;
  _mm_storeu_si128(reinterpret_cast<__m128i*>(list.data()), first);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(list.data() + 16), second);
  std::copy(rest.begin(), rest.end(), list.begin() + 32);
  return list;
}

// The whole list in four registers; a move within the first 64 places is one
// permute, a move from further back goes through memory.
TARVELIN_BYTE_PERMUTES_TARGET MoveToFrontList UndoByPermutes(std::span<std::uint8_t> bytes) {
  alignas(64) std::array<std::uint8_t, 256> list;
  std::iota(list.begin(), list.end(), 0);
  __m512i lanes[4];
  for (unsigned k = 0; k < 4; ++k) lanes[k] = _mm512_load_si512(list.data() + 64 * k);
  std::uint8_t* byte = bytes.data();
  std::uint8_t* const end = bytes.data() + bytes.size();
  while (byte != end) {
    const unsigned place = *byte;
    // Four places below 64: none has either of a byte's top two bits.
    if (end - byte >= 4 && (ReadUint32Le({byte, 4}, 0) & 0xC0C0C0C0) == 0) {
      // Four moves as one permute of the list, made from theirs apart from it,
      // so that each step of the list waits for one permute, not four. The
      // value that move k brings to the front sits in the list before them at
      // byte 0 of the first k moves made into one: one permute of the list
      // fetches the four values.
      const __m512i one = _mm512_load_si512(kToFrontPermutes[place].from);
      const __m512i two = PermuteBytes(kToFrontPermutes[byte[1]], one);
      const __m512i three = PermuteBytes(kToFrontPermutes[byte[2]], two);
      const __m512i four = PermuteBytes(kToFrontPermutes[byte[3]], three);
      const __m512i places =
          _mm512_unpacklo_epi16(_mm512_unpacklo_epi8(one, two), _mm512_unpacklo_epi8(three, four));
      const __m512i values = PermuteBytes(places, lanes[0]);
      PutUint32Le(byte, static_cast<std::uint32_t>(_mm512_cvtsi512_si32(values)));
      lanes[0] = PermuteBytes(four, lanes[0]);
      byte += 4;
      continue;
    }
    if (place < 64) {
      lanes[0] = PermuteBytes(kToFrontPermutes[place], lanes[0]);
    } else {
      for (unsigned k = 0; k < 4; ++k) _mm512_store_si512(list.data() + 64 * k, lanes[k]);
      MovePlaceToFront(list.data(), place, list[place]);
      for (unsigned k = 0; k < 4; ++k) lanes[k] = _mm512_load_si512(list.data() + 64 * k);
    }
    *byte++ = static_cast<std::uint8_t>(_mm512_cvtsi512_si32(lanes[0]));
  }
  for (unsigned k = 0; k < 4; ++k) _mm512_store_si512(list.data() + 64 * k, lanes[k]);
  return MoveToFrontList(list);
}

// Each byte to the value at its place in list: 64 bytes from the list's two
// halves at once, and the half chosen by the byte's top bit.
TARVELIN_BYTE_PERMUTES_TARGET void FollowByPermutes(std::span<std::uint8_t> bytes,
                                                    const MoveToFrontList& list) {
  __m512i lanes[4];
  for (unsigned k = 0; k < 4; ++k) lanes[k] = _mm512_loadu_si512(list.data() + 64 * k);
  std::size_t at = 0;
  for (; at + 64 <= bytes.size(); at += 64) {
    const __m512i places = _mm512_loadu_si512(bytes.data() + at);
    const __m512i low = _mm512_permutex2var_epi8(lanes[0], places, lanes[1]);
    const __m512i high = _mm512_permutex2var_epi8(lanes[2], places, lanes[3]);
    _mm512_storeu_si512(bytes.data() + at,
                        _mm512_mask_blend_epi8(_mm512_movepi8_mask(places), low, high));
  }
  for (; at < bytes.size(); ++at) bytes[at] = list[bytes[at]];
}

#endif

}  // namespace

MoveToFrontList UndoMoveToFront(std::span<std::uint8_t> bytes, [[maybe_unused]] ListMoves moves) {
#ifdef TARVELIN_BYTE_SHUFFLES
  if (moves == ListMoves::kByShuffles) return UndoByShuffles(bytes);
  if (moves == ListMoves::kByPermutes) return UndoByPermutes(bytes);
#endif
  return UndoInWords(bytes);
}

void FollowList(std::span<std::uint8_t> bytes, const MoveToFrontList& list,
                [[maybe_unused]] ListMoves moves) {
#ifdef TARVELIN_BYTE_SHUFFLES
  if (moves == ListMoves::kByPermutes) {
    FollowByPermutes(bytes, list);
    return;
  }
#endif
  for (std::uint8_t& byte : bytes) byte = list[byte];
}

}  // namespace tarvelin

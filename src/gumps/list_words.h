// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "base/byte_order.h"

namespace tarvelin {

// The two lists that undoing the ranking transform walks (move-to-front and
// symbol ranking) change one byte at a time, nearly always within their first
// sixteen places. Those places live in two register words, byte i of the first
// being place i and of the second place 8 + i, and a move among them is a
// masked blend of the words, without a branch on the place. The rest of a list
// lives in memory and is moved a word at a time.
constexpr unsigned kWordPlaces = 16;

// Byte i of a word is the byte at + i, whatever the processor's byte order;
// on a little-endian one that is a plain load and store.
inline std::uint64_t LoadWord(const std::uint8_t* at) { return ReadUint64Le({at, 8}, 0); }

inline void StoreWord(std::uint8_t* at, std::uint64_t word) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(at, &word, 8);
    return;
  }
  PutUint32Le(at, static_cast<std::uint32_t>(word));
  PutUint32Le(at + 4, static_cast<std::uint32_t>(word >> 32));
}

// For a place p below kWordPlaces: the bytes of each of the two words before
// place p, at it and after it.
struct PlaceMasks {
  std::uint64_t before[2];
  std::uint64_t at[2];
  std::uint64_t after[2];
};

constexpr std::array<PlaceMasks, kWordPlaces> MakePlaceMasks() {
  std::array<PlaceMasks, kWordPlaces> all{};
  for (unsigned place = 0; place < kWordPlaces; ++place) {
    for (unsigned other = 0; other < kWordPlaces; ++other) {
      const std::uint64_t bits = std::uint64_t{0xFF} << (8 * (other % 8));
      PlaceMasks& masks = all[place];
      (other < place ? masks.before : other == place ? masks.at : masks.after)[other / 8] |= bits;
    }
  }
  return all;
}

inline constexpr std::array<PlaceMasks, kWordPlaces> kPlaceMasks = MakePlaceMasks();

// Moves places[place] to the front of places, putting `front` there first
// (the place the caller's words push out), and returns it. Leaves
// places[place + 1] on as they are.
inline std::uint8_t MovePlaceToFront(std::uint8_t* places, unsigned place, std::uint8_t front) {
  const std::uint8_t value = places[place];
  // Each word is read before the word it overlaps is written.
  for (; place >= 8; place -= 8) StoreWord(places + place - 7, LoadWord(places + place - 8));
  const std::uint64_t keep = kPlaceMasks[place].after[0];
  const std::uint64_t word = LoadWord(places);
  StoreWord(places, ((word << 8 | front) & ~keep) | (word & keep));
  return value;
}

// Takes the front off places and puts `value` at `place`: places[0, place)
// become places[1, place]. Reads eight bytes past `place`.
inline void TakeFrontAndPut(std::uint8_t* places, unsigned place, std::uint8_t value) {
  unsigned at = 0;
  for (; at + 8 <= place; at += 8) StoreWord(places + at, LoadWord(places + at + 1));
  const PlaceMasks& masks = kPlaceMasks[place - at];
  const std::uint64_t placed = std::uint64_t{value} << (8 * (place - at));
  const std::uint64_t word = LoadWord(places + at);
  StoreWord(places + at,
            (LoadWord(places + at + 1) & masks.before[0]) | placed | (word & masks.after[0]));
}

}  // namespace tarvelin

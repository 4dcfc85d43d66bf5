// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "gumps/container/gump_location.h"
#include "gumps/decode/gump_words.h"

namespace tarvelin {

// A UOP entry's data as it is stored.
struct StoredEntryData {
  std::vector<std::uint8_t> stored;
  std::int64_t inflated_length = 0;  // the stored length when not compressed
};

// Gump as the data of a UOP entry: i32 width, i32 height, the rows
// (EncodeGumpRows); with kZlibRanked that ranking transformed
// (ApplyRankingTransform), then zlib-compressed. compression is kStored or
// kZlibRanked: game clients read flag 1 wrongly, so it is never written.
StoredEntryData UopEntryData(const GumpWords& gump, GumpCompression compression);

// The 34-byte record of an entry filed under hash whose stored bytes start at
// offset with no entry header before them: the lengths, their Adler-32 and the
// compression flag.
std::array<std::uint8_t, 34> UopEntryRecord(std::uint64_t offset, std::uint64_t hash,
                                            std::span<const std::uint8_t> stored,
                                            std::int64_t inflated_length, std::int32_t compression);

}  // namespace tarvelin

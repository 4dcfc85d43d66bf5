// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tarvelin {

// What compression 3 zlib-compresses for data: the length word (data's size
// XOR kRankingLengthKey), then the ranking stream of data (its 256 byte
// counts and rank bytes) move-to-front coded. UndoRankingTransform gives data
// back. data holds at most 2^31 - 1 bytes.
std::vector<std::uint8_t> ApplyRankingTransform(std::span<const std::uint8_t> data);

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace tarvelin {

// The first bit at or after from_bit (counted from the start of bytes, lowest
// bit of each byte first, as deflate reads them) where bytes hold a whole valid
// header of a deflate block with its own Huffman codes: the code-length code
// complete, the code lengths inside their counts, the literal/length code
// complete and holding the end of block, the distance code complete, a single
// code or none. Such a place is only likely to start a block: the bits of a
// block's codes may read as a header too, and a stored or fixed-code block is
// never found.
std::optional<std::uint64_t> FindDynamicBlockHeader(std::span<const std::uint8_t> bytes,
                                                    std::uint64_t from_bit);

}  // namespace tarvelin

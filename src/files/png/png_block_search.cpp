// SPDX-License-Identifier: MIT
#include "files/png/png_block_search.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace tarvelin {

namespace {

constexpr int kMaxCodeLength = 15;
constexpr int kMaxCodeLengthCodeLength = 7;
constexpr int kMaxLiteralCodes = 286;
constexpr int kMaxDistanceCodes = 30;
constexpr int kEndOfBlock = 256;

// The order in which the code-length code's lengths are stored.
constexpr std::array<int, 19> kCodeLengthOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                  11, 4,  12, 3, 13, 2, 14, 1, 15};

class BitReader {
 public:
  BitReader(std::span<const std::uint8_t> bytes, std::uint64_t bit) : bytes_(bytes), bit_(bit) {}

  // The next 25 bits, the first in the lowest place; bits past the end read as 0.
  unsigned Peek() const {
    std::uint64_t word = 0;
    const std::size_t byte = bit_ / 8;
    if (byte < bytes_.size()) {
      std::memcpy(&word, bytes_.data() + byte, std::min<std::size_t>(8, bytes_.size() - byte));
    }
    return static_cast<unsigned>(word >> (bit_ % 8)) & ((1u << 25) - 1);
  }

  // Takes count bits (at most 25); false past the end.
  bool Take(int count, unsigned& value) {
    if (bit_ + count > bytes_.size() * 8) return false;
    value = Peek() & ((1u << count) - 1);
    bit_ += count;
    return true;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::uint64_t bit_;
};

// How many codes of each length the lengths ask for.
using LengthCounts = std::array<int, kMaxCodeLength + 1>;

LengthCounts CountLengths(std::span<const std::uint8_t> lengths) {
  LengthCounts counts{};
  for (const std::uint8_t length : lengths) ++counts[length];
  counts[0] = 0;
  return counts;
}

// Codes unused of the 2^15 a complete code would use; negative when the
// lengths ask for more codes than there are.
int CodesLeft(const LengthCounts& counts) {
  int left = 1;
  for (int length = 1; length <= kMaxCodeLength; ++length) {
    left = 2 * left - counts[length];
    if (left < 0) return left;
  }
  return left;
}

int CodesUsed(const LengthCounts& counts) {
  int used = 0;
  for (int length = 1; length <= kMaxCodeLength; ++length) used += counts[length];
  return used;
}

// A complete code, or a code of one symbol, as inflate accepts them.
bool IsAcceptable(const LengthCounts& counts) {
  return CodesLeft(counts) == 0 || CodesUsed(counts) == 1;
}

// The complete code-length code as a table of its next seven bits: the symbol
// and the length of its code.
class CodeLengthCode {
 public:
  explicit CodeLengthCode(std::span<const std::uint8_t> lengths) {
    const LengthCounts counts = CountLengths(lengths);
    std::array<unsigned, kMaxCodeLengthCodeLength + 2> next{};
    for (int length = 1; length <= kMaxCodeLengthCodeLength; ++length) {
      next[length + 1] = (next[length] + counts[length]) << 1;
    }
    for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
      const int length = lengths[symbol];
      if (length == 0) continue;
      // Codes are sent from their highest bit on; the table is read from the lowest.
      const unsigned code = next[length]++;
      unsigned reversed = 0;
      for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1) << (length - 1 - i);
      for (unsigned fill = reversed; fill < kEntries; fill += 1u << length) {
        entries_[fill] = {static_cast<std::uint8_t>(symbol), static_cast<std::uint8_t>(length)};
      }
    }
  }

  // The next symbol; -1 past the end.
  int Decode(BitReader& bits) const {
    const Entry entry = entries_[bits.Peek() & (kEntries - 1)];
    unsigned taken = 0;
    if (!bits.Take(entry.length, taken)) return -1;
    return entry.symbol;
  }

 private:
  static constexpr unsigned kEntries = 1u << kMaxCodeLengthCodeLength;
  struct Entry {
    std::uint8_t symbol;
    std::uint8_t length;
  };
  std::array<Entry, kEntries> entries_{};
};

// The code lengths of the literal/length and distance codes, read with the
// code-length code; false where they run past their count or the bytes.
bool ReadCodeLengths(BitReader& bits, const CodeLengthCode& code_lengths,
                     std::span<std::uint8_t> lengths) {
  std::size_t at = 0;
  while (at < lengths.size()) {
    const int symbol = code_lengths.Decode(bits);
    if (symbol < 0) return false;
    if (symbol < 16) {
      lengths[at++] = static_cast<std::uint8_t>(symbol);
      continue;
    }
    unsigned extra = 0;
    std::uint8_t repeated = 0;
    std::size_t times = 0;
    if (symbol == 16) {
      if (at == 0 || !bits.Take(2, extra)) return false;
      repeated = lengths[at - 1];
      times = 3 + extra;
    } else if (symbol == 17) {
      if (!bits.Take(3, extra)) return false;
      times = 3 + extra;
    } else {
      if (!bits.Take(7, extra)) return false;
      times = 11 + extra;
    }
    if (at + times > lengths.size()) return false;
    for (std::size_t i = 0; i < times; ++i) lengths[at++] = repeated;
  }
  return true;
}

// The whole header from bit on, once MayBeDynamicBlockHeader has let it pass.
bool IsDynamicBlockHeader(std::span<const std::uint8_t> bytes, std::uint64_t bit) {
  BitReader bits(bytes, bit);
  unsigned start = 0;
  if (!bits.Take(17, start)) return false;
  const int literal_codes = 257 + static_cast<int>((start >> 3) & 31);
  const int distance_codes = 1 + static_cast<int>((start >> 8) & 31);
  const int code_length_codes = 4 + static_cast<int>((start >> 13) & 15);
  std::array<std::uint8_t, kCodeLengthOrder.size()> code_length_lengths{};
  for (int i = 0; i < code_length_codes; ++i) {
    unsigned length = 0;
    if (!bits.Take(3, length)) return false;
    code_length_lengths[kCodeLengthOrder[i]] = static_cast<std::uint8_t>(length);
  }
  std::array<std::uint8_t, kMaxLiteralCodes + kMaxDistanceCodes> lengths{};
  const std::span<std::uint8_t> all(lengths.data(), literal_codes + distance_codes);
  if (!ReadCodeLengths(bits, CodeLengthCode(code_length_lengths), all)) return false;
  const std::span<const std::uint8_t> literals = all.first(literal_codes);
  const LengthCounts distances = CountLengths(all.subspan(literal_codes));
  return literals[kEndOfBlock] != 0 && IsAcceptable(CountLengths(literals)) &&
         (CodesUsed(distances) == 0 || IsAcceptable(distances));
}

__extension__ using Bits128 = unsigned __int128;

// The share of the 128 codes of a complete code-length code that four lengths
// of 3 bits take, each length l of 1..7 taking 2^(7-l).
constexpr std::array<std::uint16_t, 1 << 12> kFourLengthsShare = [] {
  std::array<std::uint16_t, 1 << 12> shares{};
  for (unsigned four = 0; four < shares.size(); ++four) {
    for (int i = 0; i < 4; ++i) {
      const unsigned length = (four >> (3 * i)) & 7;
      if (length != 0) shares[four] = static_cast<std::uint16_t>(shares[four] + (128 >> length));
    }
  }
  return shares;
}();

// The checks that most places fail, on the header's first 74 bits at once: the
// block type, the counts and a complete code-length code.
bool MayBeDynamicBlockHeader(Bits128 bits) {
  const auto start = static_cast<unsigned>(bits);
  if (((start >> 1) & 3) != 2 || ((start >> 3) & 31) > 29 || ((start >> 8) & 31) > 29) {
    return false;
  }
  const int code_length_codes = 4 + static_cast<int>((start >> 13) & 15);
  const std::uint64_t lengths =
      static_cast<std::uint64_t>(bits >> 17) & ((std::uint64_t{1} << (3 * code_length_codes)) - 1);
  int used = 0;
  for (int shift = 0; shift < 3 * code_length_codes; shift += 12) {
    used += kFourLengthsShare[(lengths >> shift) & 0xFFF];
  }
  return used == 128;
}

}  // namespace

std::optional<std::uint64_t> FindDynamicBlockHeader(std::span<const std::uint8_t> bytes,
                                                    std::uint64_t from_bit) {
  for (std::uint64_t bit = from_bit; bit < bytes.size() * 8; ++bit) {
    // The bytes from the bit's on, with zeros past the end, which the whole
    // header's check does not take.
    Bits128 window = 0;
    const std::size_t byte = bit / 8;
    if (bytes.size() - byte >= sizeof window) {
      std::memcpy(&window, bytes.data() + byte, sizeof window);
    } else {
      std::memcpy(&window, bytes.data() + byte, bytes.size() - byte);
    }
    if (MayBeDynamicBlockHeader(window >> (bit % 8)) && IsDynamicBlockHeader(bytes, bit)) {
      return bit;
    }
  }
  return std::nullopt;
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "gumps/container/uop_hash.h"

#include <bit>
#include <cstdio>

namespace tarvelin {

namespace {

// Turns a gump id into its entry's name and that name into a 64-bit hash. HashLittle2 adds the
// bytes to three words twelve at a time, with Mix after each twelve, and closes with Final;
// UopNameHash joins the two words it returns. The sums wrap at 32 bits, and the order of the steps
// decides the result.
void Mix(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c) {
  a -= c, a ^= std::rotl(c, 4), c += b;
  b -= a, b ^= std::rotl(a, 6), a += c;
  c -= b, c ^= std::rotl(b, 8), b += a;
  a -= c, a ^= std::rotl(c, 16), c += b;
  b -= a, b ^= std::rotl(a, 19), a += c;
  c -= b, c ^= std::rotl(b, 4), b += a;
}

void Final(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c) {
  c ^= b, c -= std::rotl(b, 14);
  a ^= c, a -= std::rotl(c, 11);
  b ^= a, b -= std::rotl(a, 25);
  c ^= b, c -= std::rotl(b, 16);
  a ^= c, a -= std::rotl(c, 4);
  b ^= a, b -= std::rotl(a, 14);
  c ^= b, c -= std::rotl(b, 24);
}

// Bytes at..at+count-1 (count <= 4) as a little-endian word.
std::uint32_t Word(const std::uint8_t* at, std::size_t count) {
  std::uint32_t word = 0;
  for (std::size_t i = 0; i < count; ++i) word |= std::uint32_t{at[i]} << (8 * i);
  return word;
}

}  // namespace

HashPair HashLittle2(std::span<const std::uint8_t> bytes) {
  std::uint32_t a = 0xDEADBEEF + static_cast<std::uint32_t>(bytes.size());
  std::uint32_t b = a;
  std::uint32_t c = a;
  const std::uint8_t* k = bytes.data();
  std::size_t length = bytes.size();
  // Strictly more than 12, so a last full twelve is left for Final: a 35-byte name takes two
  // rounds and leaves 11 bytes, four for a, four for b and three for c.
  while (length > 12) {
    a += Word(k, 4);
    b += Word(k + 4, 4);
    c += Word(k + 8, 4);
    Mix(a, b, c);
    length -= 12;
    k += 12;
  }
  // The last 1 to 12 bytes, short words padded with zero bytes; an empty input
  // skips the final mix.
  if (length == 0) return {c, b};
  a += Word(k, length < 4 ? length : 4);
  if (length > 4) b += Word(k + 4, length < 8 ? length - 4 : 4);
  if (length > 8) c += Word(k + 8, length - 8);
  Final(a, b, c);
  return {c, b};
}

std::string GumpEntryName(std::int32_t id) {
  // The longest id, -2147483648, takes 11 characters and the closing zero.
  char digits[16];
  std::snprintf(digits, sizeof digits, "%08d", static_cast<int>(id));
  return std::string("build/gumpartlegacymul/") + digits + ".tga";
}

std::uint64_t UopNameHash(const std::string& name) {
  const HashPair hash =
      HashLittle2({reinterpret_cast<const std::uint8_t*>(name.data()), name.size()});
  return (std::uint64_t{hash.b} << 32) | hash.c;
}

}  // namespace tarvelin

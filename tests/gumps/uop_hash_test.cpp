// SPDX-License-Identifier: MIT
#include "gumps/container/uop_hash.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvelin {
namespace {

// Hands the text's bytes, without a terminating zero, to HashLittle2, whose two result words the
// tests compare with fixed values.
HashPair HashOf(const std::string& text) {
  return HashLittle2({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

TEST(UopHashTest, Lookup3CheckValues) {
  const HashPair four_score = HashOf("Four score and seven years ago");
  EXPECT_EQ(four_score.c, 0x17770551u);
  EXPECT_EQ(four_score.b, 0xCE7226E6u);
  // An empty input skips the final mix and leaves the initial values.
  const HashPair empty = HashOf("");
  EXPECT_EQ(empty.c, 0xDEADBEEFu);
  EXPECT_EQ(empty.b, 0xDEADBEEFu);
}

// The 64-bit hash holds b in its upper half and c in its lower half.
TEST(UopHashTest, NameHashPutsBAboveC) {
  EXPECT_EQ(UopNameHash("Four score and seven years ago"), 0xCE7226E617770551u);
}

// Eight digits are a minimum: 12 is padded with zeros, while the nine digits of 123456789 are kept
// whole.
TEST(UopHashTest, EntryNamesHaveEightDigits) {
  EXPECT_EQ(GumpEntryName(12), "build/gumpartlegacymul/00000012.tga");
  EXPECT_EQ(GumpEntryName(60000), "build/gumpartlegacymul/00060000.tga");
  EXPECT_EQ(GumpEntryName(123456789), "build/gumpartlegacymul/123456789.tga");
}

}  // namespace
}  // namespace tarvelin

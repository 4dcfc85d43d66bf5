// SPDX-License-Identifier: MIT
#include "outfit/outfit_file.h"

#include <gtest/gtest.h>

#include "base/error.h"
#include "support/temp_dir.h"

namespace tarvelin {
namespace {

// Lines keep the order of the file, so 22 comes before 5. Tile and hue are each read as hex or
// decimal, and the high bit of 0x8021 is kept in the hue.
TEST(OutfitFileTest, ReadsLayersByNumberOrNameAndSkipsComments) {
  const std::vector<OutfitLine> lines =
      ParseOutfitText("# my mage\r\n\n  robe 0x1F03 0x8021  # hued\n5 5399 33\r\n", "mage.outfit");
  EXPECT_EQ(lines, (std::vector<OutfitLine>{{22, {0x1F03, 0x8021}}, {5, {5399, 33}}}));
}

// Layers are written by name, tiles in hex and hues in decimal. The heading starts with # and is
// therefore skipped when the text is read back.
TEST(OutfitFileTest, WritesWhatItReadsBack) {
  const std::vector<OutfitLine> lines = {{20, {0x1515, 0}}, {11, {0x203C, 1102}}};
  EXPECT_EQ(FormatOutfitText(lines), "# layer tile-id hue\ncloak 0x1515 0\nhair 0x203C 1102\n");
  EXPECT_EQ(ParseOutfitText(FormatOutfitText(lines), "x"), lines);

  const testing::TempDir dir;
  const std::string file = dir.File("mage.outfit");
  WriteOutfitFile(file, lines);
  EXPECT_EQ(ReadOutfitFile(file), lines);
  // A missing folder is not created on the way; the write raises instead.
  EXPECT_THROW(WriteOutfitFile(dir.File("no/such/folder.outfit"), lines), Error);
}

TEST(OutfitFileTest, GarbageIsRefusedWithItsLine) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"robe 1\n",
       "The outfit \"o\", line 1, does not hold the three fields \"layer tile-id hue\""},
      {"\ncape 1 0\n", "The outfit \"o\", line 2, names no layer: \"cape\""},
      {"25 1 0\n", "The outfit \"o\", line 1, names no layer: \"25\""},
      {"robe 0x10000 0\n", "The outfit \"o\", line 1, has no tile id 0..0xFFFF: \"0x10000\""},
      {"robe 1 -3\n", "The outfit \"o\", line 1, has no hue 0..0xFFFF: \"-3\""},
      {"robe 1 2x\n", "The outfit \"o\", line 1, has no hue 0..0xFFFF: \"2x\""},
      {"22 1 0\nrobe 2 0\n",
       "The outfit \"o\", line 2, wears a second item on layer robe, worn at line 1"},
      {"\x89PNG\r\n\x1a\n",
       "The outfit \"o\", line 1, does not hold the three fields \"layer tile-id hue\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ParseOutfitText(c.text, "o");
      // Reached only when the text was accepted, which would otherwise pass unnoticed.
      ADD_FAILURE() << "read";
    } catch (const Error& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace tarvelin

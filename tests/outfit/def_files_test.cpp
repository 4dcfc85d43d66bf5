// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "outfit/def_file.h"
#include "outfit/equip_conv.h"
#include "outfit/gump_def.h"

namespace tarvelin {
namespace {

// DefLine numbers count raw lines, comments included, so the first line kept is number 4. Lines
// starting with -1 or a quoted # are passed over without counting as skips. A bare token comes
// back as a group of one, and 7abc reads as 7.
TEST(DefFileTest, ReadsTokensGroupsHexAndComments) {
  DefSkips skips;
  const std::vector<DefLine> lines = ParseDefText(
      "# a comment\r\n"
      "\"# quoted\n"
      "-1 2 3\n"
      "  12\t{0x10, 3 4}  -5  # the rest\r\n"
      "7abc +8\n",
      skips);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].number, 4);
  EXPECT_EQ(lines[0].tokens, (std::vector<std::vector<std::int64_t>>{{12}, {16, 3, 4}, {-5}}));
  EXPECT_EQ(lines[1].tokens, (std::vector<std::vector<std::int64_t>>{{7}, {8}}));
  EXPECT_EQ(skips.count, 0);
  EXPECT_FALSE(skips.Warning("gump.def"));
}

TEST(DefFileTest, CountsLinesThatDoNotParseAndNamesTheFirst) {
  DefSkips skips;
  const std::vector<DefLine> lines = ParseDefText(
      "1 2 3\n"
      "4 {5, 6\n"  // a group left open
      "7 x 9\n"    // a token with no number
      "8 {} 9\n"   // an empty group
      "9 99999999999999999999 1\n",
      skips);
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_EQ(skips.count, 4);
  EXPECT_EQ(skips.first_line, 2);
  EXPECT_EQ(skips.Warning("gump.def"),
            "gump.def: 4 lines that do not parse were skipped, the first at line 2");
}

TEST(GumpDefTest, FirstLineWinsAndIdsPastTheGumpRangeAreSkipped) {
  DefSkips skips;
  const GumpDef def(
      "50435 {50434, 50433} 33\n"
      "50435 {50000} 0\n"
      "50436 50434 0\n"
      "70000 {50434} 0\n"
      "50437 {70000} 0\n"
      "50438 {50434}\n",
      skips);
  ASSERT_NE(def.Alias(50435), nullptr);
  EXPECT_EQ(def.Alias(50435)->alternatives, (std::vector<std::int32_t>{50434, 50433}));
  EXPECT_EQ(def.Alias(50435)->hue, 33);
  ASSERT_NE(def.Alias(50436), nullptr);
  EXPECT_EQ(def.Alias(50436)->alternatives, (std::vector<std::int32_t>{50434}));
  EXPECT_EQ(def.Alias(50437), nullptr);
  EXPECT_EQ(def.Alias(50438), nullptr);
  EXPECT_EQ(skips.count, 3);
  EXPECT_EQ(skips.first_line, 4);
}

TEST(EquipConvTest, TheGumpColumnChoosesTheAnimation) {
  DefSkips skips;
  const EquipConv conv(
      "400 469 470 0 0\n"      // 0: keep
      "401 469 470 -1 0\n"     // -1: the convert-to animation
      "605 469 470 50480 0\n"  // a men's gump id
      "606 469 470 60490 0\n"  // a women's gump id
      "666 469 470 500 0\n"    // an animation id
      "666 469 1 2 0\n"        // a second line for the pair
      "667 469\n",
      skips);
  EXPECT_EQ(conv.Convert(400, 469), 469);
  EXPECT_EQ(conv.Convert(401, 469), 470);
  EXPECT_EQ(conv.Convert(605, 469), 480);
  EXPECT_EQ(conv.Convert(606, 469), 490);
  EXPECT_EQ(conv.Convert(666, 469), 500);
  EXPECT_FALSE(conv.Convert(667, 469));
  EXPECT_FALSE(conv.Convert(400, 1));
  EXPECT_EQ(skips.count, 1);
  EXPECT_EQ(skips.first_line, 7);
}

}  // namespace
}  // namespace tarvelin

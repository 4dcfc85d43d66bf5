// SPDX-License-Identifier: MIT
#include "sheet/hue_list.h"

#include <gtest/gtest.h>

namespace tarvelin {
namespace {

// Runs the hue list parser over tables of texts, one for accepted lists and one for refused ones.
// A good text gives the hues with ranges written out; a bad one gives no value and puts a message
// in the error string, which is compared word for word.
TEST(ParseHueListTest, ReadsNumbersAndRangesInOrder) {
  struct Case {
    const char* text;
    std::vector<std::int32_t> hues;
  };
  // Hues stay in the order written, not sorted: 7 comes before 3 and 4. Spaces around entries and
  // around the dash are dropped, and leading zeros do not change the base, so 0012 is 12.
  const Case cases[] = {
      {"1", {1}},
      {"1,33,100-103", {1, 33, 100, 101, 102, 103}},
      {" 7 , 3-4 ,2999", {7, 3, 4, 2999}},
      {"5 - 6", {5, 6}},
      {"9-9", {9}},
      {"0012", {12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    const auto hues = ParseHueList(c.text, 2999, error);
    ASSERT_TRUE(hues.has_value()) << error;
    EXPECT_EQ(*hues, c.hues);
  }
}

TEST(ParseHueListTest, NamesWhatIsWrong) {
  struct Case {
    const char* text;
    std::int32_t max_hue;
    const char* error;
  };
  const Case cases[] = {
      {"", 2999, "the hue list is empty"},
      {"  ", 2999, "the hue list is empty"},
      {"1,,2", 2999, "the hue list has an empty entry (two commas, or a comma at an end)"},
      {"1,", 2999, "the hue list has an empty entry (two commas, or a comma at an end)"},
      {"red", 2999, "\"red\" is not a hue number or a range N-M"},
      {"1 2", 2999, "\"1 2\" is not a hue number or a range N-M"},
      {"-5", 2999, "\"-5\" is not a hue number or a range N-M"},
      {"+5", 2999, "\"+5\" is not a hue number or a range N-M"},
      {"1-2-3", 2999, "\"1-2-3\" is not a hue number or a range N-M"},
      {"4-", 2999, "\"4-\" is not a hue number or a range N-M"},
      {"0x21", 2999, "\"0x21\" is not a hue number or a range N-M"},
      {"0", 2999, "hue 0 is outside 1..2999"},
      {"3000", 2999, "hue 3000 is outside 1..2999"},
      {"1-99999999999999999999", 2999, "hue 99999999999999999999 is outside 1..2999"},
      {"60", 56, "hue 60 is outside 1..56"},
      {"20-10", 2999, "the range \"20-10\" runs backwards"},
      {"33,33", 2999, "hue 33 is listed twice"},
      {"100-120, 105", 2999, "hue 105 is listed twice (in \"100-120\" and \"105\")"},
      {"1-10,5-15", 2999, "hue 5 is listed twice (in \"1-10\" and \"5-15\")"},
      {"1-1000,2000", 2999, "the hue list has more than 1000 hues"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(ParseHueList(c.text, c.max_hue, error).has_value());
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace tarvelin

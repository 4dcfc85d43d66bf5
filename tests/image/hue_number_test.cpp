// SPDX-License-Identifier: MIT
#include "image/hue_number.h"

#include <gtest/gtest.h>

namespace tarvelin {
namespace {

// Checks that text becomes a hue number in two steps: parsing that yields 0 unless the whole text
// is a decimal integer fitting 32 bits, then clamping to the range of hue numbers.
TEST(IntegerValueOfTest, DecimalIntegersOrZero) {
  struct Case {
    const char* text;
    std::int32_t value;
  };
  const Case cases[] = {
      {"1", 1},
      {"2999", 2999},
      {"-4", -4},
      {"+12", 12},
      {"007", 7},
      {"", 0},
      {"-", 0},
      {"+", 0},
      {"abc", 0},
      {"12a", 0},
      {" 5", 0},
      {"1.5", 0},
      {"+-3", 0},
      {"--3", 0},
      {"2147483647", 2147483647},
      {"2147483648", 0},
      {"-2147483648", INT32_MIN},
  };
  // One past the largest value gives 0 and does not saturate, so 2147483648 would clamp to hue 0,
  // not 2999.
  for (const Case& c : cases) EXPECT_EQ(IntegerValueOf(c.text), c.value) << '"' << c.text << '"';
}

TEST(ClampHueNumberTest, KeepsTheHueNumberWithin0To2999) {
  EXPECT_EQ(ClampHueNumber(-4), 0);
  EXPECT_EQ(ClampHueNumber(0), 0);
  EXPECT_EQ(ClampHueNumber(1500), 1500);
  EXPECT_EQ(ClampHueNumber(2999), 2999);
  EXPECT_EQ(ClampHueNumber(3500), 2999);
  EXPECT_EQ(ClampHueNumber(INT32_MIN), 0);
}

}  // namespace
}  // namespace tarvelin

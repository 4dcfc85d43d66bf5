// SPDX-License-Identifier: MIT
#include "colour/hue_filter.h"

#include <gtest/gtest.h>

#include <numeric>

#include "support/hue_fixture.h"

namespace tarvelin {
namespace {

using Hues = std::vector<std::int32_t>;

// The hues from first to last.
Hues Range(std::int32_t first, std::int32_t last) {
  Hues hues(static_cast<std::size_t>(last - first + 1));
  std::iota(hues.begin(), hues.end(), first);
  return hues;
}

Hues Joined(std::initializer_list<Hues> parts) {
  Hues all;
  for (const Hues& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(HueFilterTest, NumbersMatchByPrefixAndTextMatchesNamesWithoutRegardToCase) {
  // 376 blocks: hues 1..3008, so some lie past 2999.
  std::vector<std::uint8_t> file(376 * 708);
  testing::SetHueName(file, 5, "Dark Red");
  testing::SetHueName(file, 12, "Sky blue 2");
  testing::SetHueName(file, 1234, "reddish");
  testing::SetHueName(file, 3005, "Deep RED");
  testing::TempDir dir;
  const HueTable table = testing::LoadedTable(dir, file);

  struct Case {
    const char* filter;
    Hues hues;
  };
  const Case cases[] = {
      {"", Range(1, 3008)},
      {"12", Joined({{12}, Range(120, 129), Range(1200, 1299)})},
      {"300", Joined({{300}, Range(3000, 3008)})},
      {"3008", {3008}},
      {"3009", {}},
      {"0", {}},    // no hue number starts with 0
      {"012", {}},  // nor with a leading zero
      {"red", {5, 1234, 3005}},
      {"RED", {5, 1234, 3005}},
      {"k r", {5}},  // spaces are part of the text
      {"blue 2", {12}},
      {"-5", {}},  // not a number: a text that no name holds
      {"purple", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(FilterHues(table, c.filter), c.hues) << c.filter;
}

}  // namespace
}  // namespace tarvelin

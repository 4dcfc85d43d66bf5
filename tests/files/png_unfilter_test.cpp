// SPDX-License-Identifier: MIT
// Unfiltering against the filter definitions written out plainly, for every
// filter and pixel size, on rows with and without a row above.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "base/error.h"
#include "files/png/png_unfilter.h"

namespace tarvelin {
namespace {

using Bytes = std::vector<std::uint8_t>;

// x is the raw byte, a the byte one pixel to the left, b the one above, c the one above a. The sum
// comes back unreduced; ReferenceUnfilter wraps it to a byte.
int Reference(int filter, int x, int a, int b, int c) {
  switch (filter) {
    case 1:
      return x + a;
    case 2:
      return x + b;
    case 3:
      // The sum is taken as int, so 255 and 255 average to 255 instead of wrapping first.
      return x + (a + b) / 2;
    case 4: {
      const int p = a + b - c;
      const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
      // Ties go to a, then b, then c: with a = 0, b = 3, c = 2, p is 1, pa and pc are both 1, and
      // a wins.
      return x + (pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
    }
    default:
      return x;
  }
}

Bytes ReferenceUnfilter(int filter, const Bytes& row, const Bytes* above, std::size_t stride) {
  Bytes out(row.size());
  for (std::size_t i = 0; i < row.size(); ++i) {
    // Predictions use bytes already restored, so a comes from out rather than row and the loop has
    // to run left to right.
    const int a = i >= stride ? out[i - stride] : 0;
    const int b = above ? (*above)[i] : 0;
    const int c = above && i >= stride ? (*above)[i - stride] : 0;
    out[i] = static_cast<std::uint8_t>(Reference(filter, row[i], a, b, c));
  }
  return out;
}

TEST(PngUnfilterTest, EveryFilterMatchesItsDefinition) {
  std::mt19937 random(1);
  for (std::size_t stride : {1, 2, 3, 4, 6, 8}) {
    for (int filter = 0; filter <= 4; ++filter) {
      SCOPED_TRACE(testing::Message() << "stride " << stride << ", filter " << filter);
      // Small values as well as any, so that the Paeth ties come up often.
      for (int range : {4, 256}) {
        const std::size_t size = stride * 37;
        Bytes above(size), row(size);
        for (auto& v : above) v = static_cast<std::uint8_t>(random() % range);
        for (auto& v : row) v = static_cast<std::uint8_t>(random() % range);

        // UnfilterRow works in place, so each call gets its own copy and row stays raw for the
        // reference.
        Bytes first = row;
        UnfilterRow(static_cast<std::uint8_t>(filter), first.data(), nullptr, size, stride);
        EXPECT_EQ(first, ReferenceUnfilter(filter, row, nullptr, stride));
        Bytes next = row;
        UnfilterRow(static_cast<std::uint8_t>(filter), next.data(), above.data(), size, stride);
        EXPECT_EQ(next, ReferenceUnfilter(filter, row, &above, stride));
      }
    }
  }
}

TEST(PngUnfilterTest, UnknownFilterTypeFails) {
  Bytes row(4);
  EXPECT_THROW(UnfilterRow(5, row.data(), nullptr, row.size(), 1), Error);
}

}  // namespace
}  // namespace tarvelin

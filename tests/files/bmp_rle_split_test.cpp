// SPDX-License-Identifier: MIT
// A large RLE image is decoded on two threads: the second reads ahead through
// the codes and claims the rows after an end of line. A claim in the wrong place
// shows as a seam of wrong rows in the image, so the place is checked here
// exactly.
#include "files/bmp/bmp_rle_split.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "files/few_bytes_source.h"

namespace tarvelin {
namespace {

using Codes = std::vector<std::uint8_t>;
using testing::FewBytesSource;

Codes Repeat(int times, const Codes& codes) {
  Codes all;
  for (int i = 0; i < times; ++i) all.insert(all.end(), codes.begin(), codes.end());
  return all;
}

Codes Join(std::initializer_list<Codes> parts) {
  Codes all;
  for (const Codes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Four runs and an end of line: 10 bytes.
const Codes kRow = {3, 1, 3, 1, 3, 1, 3, 1, 0, 0};

TEST(RleRowSplit, TheSecondClaimsOnlyRowsTheFirstHasNotReached) {
  {
    RleRowSplit split(10, 0);
    EXPECT_TRUE(split.Claim(5));
    EXPECT_EQ(split.Enter(3), 5) << "the first goes on, to stop before the claimed rows";
    EXPECT_EQ(split.Enter(5), 5);
    EXPECT_FALSE(split.Claim(7)) << "rows are claimed once";
    EXPECT_EQ(split.Close(), 5);
  }
  {
    RleRowSplit split(10, 0);
    EXPECT_EQ(split.Enter(5), 10);
    EXPECT_FALSE(split.Claim(5)) << "the first is on that row";
    EXPECT_FALSE(split.Claim(4));
    EXPECT_EQ(split.FirstRow(), 5);
    EXPECT_TRUE(split.Claim(6));
  }
  {
    RleRowSplit split(10, 0);
    EXPECT_EQ(split.Enter(250), 10) << "a delta past the last row";
    EXPECT_EQ(split.FirstRow(), 10);
    EXPECT_FALSE(split.Claim(9));
  }
  {
    RleRowSplit split(10, 0);
    EXPECT_EQ(split.Close(), 10);
    EXPECT_EQ(split.FirstRow(), 10) << "the first has ended its codes";
    EXPECT_FALSE(split.Claim(1));
  }
}

TEST(ClaimRowsAhead, ClaimsAfterTheEndOfLineWhereTheBytesLeftAreAsManyAsThoseBefore) {
  struct Case {
    const char* name;
    Codes codes;
    bool rle4 = false;
    std::int64_t height = 1000;
    // Where the first thread is: its row and how far it has read.
    std::int64_t first_row = 0;
    std::uint64_t first_offset = 0;
    bool first_ended = false;
    std::optional<RleRowStart> claim = std::nullopt;
  };
  const Case cases[] = {
      {.name = "rows alike", .codes = Repeat(10, kRow), .claim = RleRowStart{50, 5}},
      {.name = "many rows, read across pieces",
       .codes = Repeat(100, kRow),
       .claim = RleRowStart{500, 50}},
      {.name = "long rows of runs of colour 0",
       .codes = Repeat(10, Join({Repeat(100, {3, 0}), {0, 0}})),
       .claim = RleRowStart{1010, 5}},
      {.name = "absolute runs of what reads as ends of lines",
       .codes = Repeat(10, {0, 4, 0, 0, 0, 0, 0, 0}),
       .claim = RleRowStart{40, 5}},
      {.name = "rle4 absolute runs, padded",
       .codes = Repeat(10, {0, 5, 0, 0, 0, 0, 0, 0}),
       .rle4 = true,
       .claim = RleRowStart{40, 5}},
      {.name = "rle8 absolute run of an odd count, padded",
       .codes = Repeat(10, {0, 3, 0, 0, 0, 0, 0, 0}),
       .claim = RleRowStart{40, 5}},
      {.name = "a delta down counts the rows it passes",
       .codes = Join({kRow, {3, 1, 0, 2, 0, 3}, {3, 1, 0, 0}, Repeat(5, kRow)}),
       .claim = RleRowStart{40, 7}},
      {.name = "balanced against how far the first thread has read",
       .codes = Repeat(10, kRow),
       .first_row = 8,
       .first_offset = 80,
       .claim = RleRowStart{90, 9}},
      {.name = "an end of bitmap before the middle",
       .codes = Join({Repeat(3, kRow), {0, 1}, Repeat(10, kRow)})},
      {.name = "codes that end inside a delta", .codes = {3, 1, 0, 2, 1}},
      {.name = "the rows end before the middle", .codes = Repeat(10, kRow), .height = 3},
      {.name = "the first thread has ended", .codes = Repeat(10, kRow), .first_ended = true},
  };
  for (const Case& c : cases) {
    for (const bool in_pieces : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (in_pieces ? ", in pieces" : ""));
      MemoryByteSource memory(c.codes);
      FewBytesSource pieces(c.codes);
      ByteSource& source = in_pieces ? static_cast<ByteSource&>(pieces) : memory;
      RleRowSplit split(c.height, c.first_offset);
      if (c.first_row > 0) split.Enter(c.first_row);
      if (c.first_ended) split.Close();
      const std::optional<RleRowStart> claim = ClaimRowsAhead(source, 0, c.rle4, split);
      ASSERT_EQ(claim.has_value(), c.claim.has_value());
      if (!claim) continue;
      EXPECT_EQ(claim->offset, c.claim->offset);
      EXPECT_EQ(claim->row, c.claim->row);
      EXPECT_EQ(split.Enter(claim->row), claim->row) << "the claim is made";
    }
  }
}

}  // namespace
}  // namespace tarvelin

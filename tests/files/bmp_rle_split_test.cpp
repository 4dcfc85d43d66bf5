// SPDX-License-Identifier: MIT
// A large RLE image is decoded on two threads: a thread done with its rows reads
// ahead through the codes of the other's and claims the rows after an end of
// line. A claim in the wrong place shows as a seam of wrong rows in the image,
// so the place is checked here exactly.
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

// A claim of the rows from row on, to the image's end at end_offset.
RleRowStretch At(std::uint64_t offset, std::int64_t row, std::uint64_t end_offset) {
  // 1000 stands above the row count of any codes below, so a claim has to hand on the end row it
  // found and not one counted from the codes.
  return {{offset, row}, 1000, end_offset};
}

// Compares each field with EXPECT, so a wrong claim shows its offset, row and both ends in one
// run.
void ExpectStretch(const RleRowStretch& got, const RleRowStretch& expected) {
  EXPECT_EQ(got.start.offset, expected.start.offset);
  EXPECT_EQ(got.start.row, expected.start.row);
  EXPECT_EQ(got.end, expected.end);
  EXPECT_EQ(got.end_offset, expected.end_offset);
}

// Claim takes the place to start from and the end row the claimer last saw. It succeeds only if
// that end still holds and the owner has not reached the row. Enter tells the owner the current
// end, so the owner learns of a claim at the next row it enters. Each block starts from a fresh
// share.
TEST(RleRowShare, TheOtherClaimsOnlyRowsTheOwnerHasNotReached) {
  {
    RleRowShare share(10);
    share.Take({{0, 0}, 10, 100});
    EXPECT_TRUE(share.Claim({50, 5}, 10));
    EXPECT_EQ(share.Enter(3), 5) << "the owner goes on, to stop before the claimed rows";
    EXPECT_EQ(share.Enter(5), 5);
    // Row 7 would be free of the owner, but the claim of row 5 has lowered the end from 10 to 5,
    // so a claim based on 10 is out of date.
    EXPECT_FALSE(share.Claim({70, 7}, 10)) << "the end is no longer 10";
    // Here the end given, 5, is right; it is the owner's row 5, beyond row 4, that refuses the
    // claim.
    EXPECT_FALSE(share.Claim({40, 4}, 5)) << "the owner is past that row";
    EXPECT_EQ(share.Close(), 5);
  }
  {
    RleRowShare share(10);
    share.Take({{0, 0}, 10, 100});
    EXPECT_TRUE(share.Claim({70, 7}, 10));
    EXPECT_EQ(share.Enter(2), 7);
    // The end can come down more than once: 10, then 7, then 5, each claim naming the end left by
    // the one before.
    EXPECT_TRUE(share.Claim({50, 5}, 7)) << "what is left is claimed again";
    EXPECT_EQ(share.Enter(4), 5);
    EXPECT_FALSE(share.Claim({40, 4}, 5)) << "the owner is on that row";
    EXPECT_EQ(share.Enter(6), 5) << "a delta past the claimed rows";
    EXPECT_GE(share.Row(), 5);
  }
  {
    RleRowShare share(10);
    share.Take({{0, 0}, 10, 100});
    // Row 250 is held to the end, 10, so a long delta cannot leave a row number outside the image.
    EXPECT_EQ(share.Enter(250), 10) << "a delta past the last row";
    EXPECT_EQ(share.Row(), 10);
    EXPECT_FALSE(share.Claim({90, 9}, 10));
  }
  {
    RleRowShare share(10);
    EXPECT_FALSE(share.Claim({10, 1}, 10)) << "nothing taken";
    share.Take({{0, 0}, 10, 100});
    // Close returns the end as claims have left it: 10 here, with none made, and 5 in the first
    // block.
    EXPECT_EQ(share.Close(), 10);
    EXPECT_GE(share.Left().start.row, share.Left().end) << "the owner has ended its codes";
    EXPECT_FALSE(share.Claim({10, 1}, 10));
  }
}

TEST(RleRowShare, LeftGivesTheOwnersLastPlaceAndTheEndOfItsRows) {
  RleRowShare share(10);
  // An empty stretch is one whose start row is not below its end, so callers have to compare the
  // two before reading from it.
  EXPECT_GE(share.Left().start.row, share.Left().end) << "nothing taken";
  share.Take({{20, 2}, 9, 90});
  ExpectStretch(share.Left(), {{20, 2}, 9, 90});
  share.Enter(3);
  // Enter moves the row and Passed the offset; Left pairs the latest of both, here row 3 at 35.
  share.Passed(35);
  ExpectStretch(share.Left(), {{35, 3}, 9, 90});
  EXPECT_EQ(share.Offset(), 35u);
  // The claim's start becomes the owner's new end in both measures: row 9 turns to 7 and offset 90
  // to 70.
  ASSERT_TRUE(share.Claim({70, 7}, 9));
  ExpectStretch(share.Left(), {{35, 3}, 7, 70});
}

// The place is the first row start at or past the middle of the bytes between the other's offset
// and its end offset. With rows alike, 0 to 100 has its middle at 50, the start of row 5. If the
// codes or the rows run out before such a place, there is no claim.
TEST(ClaimRowsAhead, ClaimsAfterTheEndOfLineWhereTheOthersBytesLeftAreAsManyAsThoseBefore) {
  struct Case {
    const char* name;
    Codes codes;
    bool rle4 = false;
    // The other thread's rows, and where it is: its row and how far it has read.
    RleRowStretch taken = {{0, 0}, 1000, 0};  // an end offset of 0: the codes' end
    // At 0 the share stays as Take left it, and other_offset is not used.
    std::int64_t other_row = 0;
    std::uint64_t other_offset = 0;
    bool other_ended = false;
    // A claim made before, at this row and offset.
    std::optional<RleRowStart> claimed_before = std::nullopt;
    // Left empty, the case expects no claim.
    std::optional<RleRowStretch> claim = std::nullopt;
  };
  // In the delta case the codes are 70 bytes long, so the middle is 35. Row 1 starts at 10, the
  // delta moves down 3 to row 4, and ends of line bring row 5 at 20, row 6 at 30 and row 7 at 40,
  // the first past 35. In the absolute run cases each row is 8 bytes: two of code, four of pixels
  // with any padding, two of end of line. Taking the zero pixels for ends of lines would give too
  // high a row.
  const Case cases[] = {
      {.name = "rows alike", .codes = Repeat(10, kRow), .claim = At(50, 5, 100)},
      {.name = "many rows, read across pieces",
       .codes = Repeat(100, kRow),
       .claim = At(500, 50, 1000)},
      {.name = "long rows of runs of colour 0",
       .codes = Repeat(10, Join({Repeat(100, {3, 0}), {0, 0}})),
       .claim = At(1010, 5, 2020)},
      {.name = "absolute runs of what reads as ends of lines",
       .codes = Repeat(10, {0, 4, 0, 0, 0, 0, 0, 0}),
       .claim = At(40, 5, 80)},
      {.name = "rle4 absolute runs, padded",
       .codes = Repeat(10, {0, 5, 0, 0, 0, 0, 0, 0}),
       .rle4 = true,
       .claim = At(40, 5, 80)},
      {.name = "rle8 absolute run of an odd count, padded",
       .codes = Repeat(10, {0, 3, 0, 0, 0, 0, 0, 0}),
       .claim = At(40, 5, 80)},
      {.name = "a delta down counts the rows it passes",
       .codes = Join({kRow, {3, 1, 0, 2, 0, 3}, {3, 1, 0, 0}, Repeat(5, kRow)}),
       .claim = At(40, 7, 70)},
      {.name = "read from the other's place, balanced against how far it has read",
       .codes = Repeat(10, kRow),
       .other_row = 8,
       .other_offset = 80,
       .claim = At(90, 9, 100)},
      {.name = "a stretch of rows within the image, to its end",
       .codes = Repeat(10, kRow),
       .taken = {{30, 3}, 8, 80},
       .claim = RleRowStretch{{60, 6}, 8, 80}},
      {.name = "what is left after an earlier claim",
       .codes = Repeat(10, kRow),
       .claimed_before = RleRowStart{70, 7},
       .claim = RleRowStretch{{40, 4}, 7, 70}},
      {.name = "an end of bitmap before the middle",
       .codes = Join({Repeat(3, kRow), {0, 1}, Repeat(10, kRow)})},
      {.name = "codes that end inside a delta", .codes = {3, 1, 0, 2, 1}},
      {.name = "the rows end before the middle",
       .codes = Repeat(10, kRow),
       .taken = {{0, 0}, 3, 0}},
      {.name = "the other has ended", .codes = Repeat(10, kRow), .other_ended = true},
      {.name = "the other is on its last row",
       .codes = Repeat(10, kRow),
       .other_row = 9,
       .other_offset = 90},
  };
  for (const Case& c : cases) {
    for (const bool in_pieces : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (in_pieces ? ", in pieces" : ""));
      MemoryByteSource memory(c.codes);
      FewBytesSource pieces(c.codes);
      // The cast gives both branches the base type; two different derived classes have no common
      // type for the conditional.
      ByteSource& source = in_pieces ? static_cast<ByteSource&>(pieces) : memory;
      RleRowShare other(1000);
      RleRowStretch taken = c.taken;
      if (taken.end_offset == 0) taken.end_offset = c.codes.size();
      other.Take(taken);
      if (c.other_row > 0) {
        // Enter comes before Passed, as for an owner that goes into a row and then notes how far
        // it has read.
        other.Enter(c.other_row);
        other.Passed(c.other_offset);
      }
      if (c.claimed_before) {
        // This must succeed, or the case would test an unclaimed share; it lowers the end to row 7
        // at offset 70, so the middle falls at 35.
        ASSERT_TRUE(other.Claim(*c.claimed_before, taken.end));
      }
      if (c.other_ended) other.Close();
      const std::optional<RleRowStretch> claim = ClaimRowsAhead(source, c.rle4, other);
      // Has to stop the test on a mismatch, since both optionals are dereferenced below.
      ASSERT_EQ(claim.has_value(), c.claim.has_value());
      if (!claim) continue;
      ExpectStretch(*claim, *c.claim);
      // The owner entering the claimed row is told to stop at that very row; had the share not
      // been changed, it would get the old, higher end.
      EXPECT_EQ(other.Enter(claim->start.row), claim->start.row) << "the claim is made";
    }
  }
}

}  // namespace
}  // namespace tarvelin

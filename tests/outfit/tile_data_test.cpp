// SPDX-License-Identifier: MIT
#include "outfit/tile_data.h"

#include <gtest/gtest.h>

#include "base/error.h"
#include "support/outfit_writer.h"

namespace tarvelin {
namespace {

using testing::BuildTileData;
using testing::TileItem;

// The layout is not passed to FromBytes, which has to find it from the size. 512 blocks of 32
// items give 0x4000 tiles, and a tile left out of the map, such as 0x1518, reads as not wearable.
TEST(TileDataTest, ReadsBothLayoutsBySize) {
  const std::map<int, TileItem> items = {
      {0x1F03, {kTileWearable, 22, 469, "robe"}},
      {0x1517, {kTileWearable | kTilePartialHue | 0x2, 5, 434, "shirt"}},
  };
  for (const TileLayout layout : {TileLayout::kOld, TileLayout::kNew}) {
    SCOPED_TRACE(layout == TileLayout::kOld ? "old" : "new");
    const TileData tiles = TileData::FromBytes("tiledata.mul", BuildTileData(layout, 512, items));
    EXPECT_EQ(tiles.Layout(), layout);
    EXPECT_EQ(tiles.ItemCount(), 0x4000);
    const TileRecord robe = tiles.Item(0x1F03);
    EXPECT_EQ(robe.layer, 22);
    EXPECT_EQ(robe.animation, 469);
    EXPECT_EQ(robe.name, "robe");
    EXPECT_TRUE(robe.Wearable());
    EXPECT_FALSE(robe.PartialHue());
    EXPECT_TRUE(tiles.Item(0x1517).PartialHue());
    EXPECT_FALSE(tiles.Item(0x1518).Wearable());
  }
}

// 428032 bytes before the items and 512 blocks of 1188 add up to 1036288, which ties the builder
// used by these tests to the real format.
TEST(TileDataTest, ARealOldFileSizeIsTheOldLayout) {
  EXPECT_EQ(BuildTileData(TileLayout::kOld, 512, {}).size(), 1036288u);
}

// The first name needs its explicit length of 10, or std::string would stop at the zero. The
// second fills all twenty bytes and leaves no room for a terminator. A control character, here the
// tab, comes back as a question mark.
TEST(TileDataTest, CutsNamesAtTheFirstZeroAndTakesAllTwentyWithout) {
  const std::map<int, TileItem> items = {
      {1, {kTileWearable, 5, 434, std::string("shirt\0hirt", 10)}},
      {2, {kTileWearable, 5, 434, "twenty-letter-name!!"}},
      {3, {kTileWearable, 5, 434, "tab\there"}},
  };
  const TileData tiles = TileData::FromBytes("t", BuildTileData(TileLayout::kNew, 1, items));
  EXPECT_EQ(tiles.Item(1).name, "shirt");
  EXPECT_EQ(tiles.Item(2).name, "twenty-letter-name!!");
  EXPECT_EQ(tiles.Item(3).name, "tab?here");
}

TEST(TileDataTest, RefusesSizesOfNoLayout) {
  // The smallest old file that holds items, 429220 bytes. One byte more is no whole number of
  // blocks, and 428032 alone holds no block at all.
  const std::size_t one_old_block = 428032 + 1188;
  for (const std::size_t size : {std::size_t{0}, std::size_t{100}, one_old_block + 1,
                                 std::size_t{428032 - 4}, std::size_t{428032}}) {
    SCOPED_TRACE(size);
    try {
      // The bytes are all zero, since the refusal depends on the size alone.
      TileData::FromBytes("client/tiledata.mul", std::vector<std::uint8_t>(size));
      ADD_FAILURE() << "read";
    } catch (const Error& error) {
      EXPECT_EQ(std::string(error.what()),
                "The tile data \"client/tiledata.mul\" (" + std::to_string(size) +
                    " bytes) has no size of a known layout of tiledata.mul");
    }
  }
}

// Two blocks of 32 items make 63 the last tile and 64, or 0x0040, the first one past the end.
TEST(TileDataTest, ARecordPastTheEndRaises) {
  const TileData tiles = TileData::FromBytes("t.mul", BuildTileData(TileLayout::kOld, 2, {}));
  EXPECT_EQ(tiles.ItemCount(), 64);
  EXPECT_NO_THROW(tiles.Item(63));
  try {
    tiles.Item(64);
    ADD_FAILURE() << "read";
  } catch (const Error& error) {
    EXPECT_STREQ(error.what(),
                 "Tile 0x0040 is past the end of the tile data \"t.mul\", which holds 64 items");
  }
  // A negative tile is refused as well, not only one past the end.
  EXPECT_THROW(tiles.Item(-1), Error);
}

}  // namespace
}  // namespace tarvelin

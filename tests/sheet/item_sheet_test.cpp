// SPDX-License-Identifier: MIT
#include "sheet/item_sheet.h"

#include <gtest/gtest.h>

#include "base/error.h"
#include "files/bmp/bmp_writer.h"
#include "sheet/gui_session.h"
#include "sheet/sheet_layout.h"
#include "sheet/tile_sheet.h"
#include "support/hue_fixture.h"
#include "support/pixels.h"

namespace tarvelin {
namespace {

using testing::Rgb;

// Checks a sheet of one item drawn in several hues against tiles rendered one by one. The fixture
// builds the hue table, four bodies that differ in their red, and a 2 x 2 item file, and collects
// the shared settings in state_. A test changes state_ first and then asks for tiles, because Tile
// reads the settings at the time of the call. The expected sheet is composed from those tiles and
// from labels written out in full.
class ItemSheetTest : public ::testing::Test {
 protected:
  ItemSheetTest() {
    // Hues 1..40; 3 and 40 named, 18 not, 7 with bytes outside printable ASCII.
    std::vector<std::uint8_t> file = testing::OffsetWordHueFile(708 * 5);
    testing::SetHueName(file, 3, "Sand");
    // Neither byte after "Ros" is printable ASCII, and each becomes one question mark in the
    // label.
    testing::SetHueName(file, 7, "Ros\xE9\x01");
    testing::SetHueName(file, 18, "");
    testing::SetHueName(file, 40, "Deep sea");
    table_ = testing::LoadedTable(dir_, file);
    for (int i = 0; i < 4; ++i) {
      bodies_.push_back(testing::Filled(kBodyWidth, kBodyHeight, Rgb(0, 0, 0)));
      // Red is 50, 100, 150 and 200 for bodies 0 to 3, so a single pixel inside the box tells
      // which body was drawn.
      bodies_.back().FillRect(40, 50, 140, 220, Rgb(50 * (i + 1), 60, 60));
    }
    state_.item_file = dir_.File("item.bmp");
    testing::WriteFile(state_.item_file,
                       EncodeBmp32(testing::BitmapOf(2, {Rgb(128, 128, 128), Rgb(200, 30, 30),
                                                         Rgb(0, 0, 0), Rgb(90, 90, 90)})));
  }

  // The body frame of the preview that RenderPicture gives for hue.
  TBitmap32 Tile(std::int32_t hue) const {
    // Works on a copy, so the hue and preview flag of one tile do not leak into state_, which is
    // also passed to DrawItemSheet.
    RenderOptions options = state_;
    options.hue_number = hue;
    options.preview = true;
    TBitmap32 tile(kBodyWidth, kBodyHeight);
    // The rendered picture is drawn at (0, 0) into a bitmap of the body's size, so whatever lies
    // right of or below that frame is cut off.
    tile.Draw(0, 0, RenderPicture(options, table_, bodies_));
    return tile;
  }

  testing::TempDir dir_;
  HueTable table_;
  std::vector<TBitmap32> bodies_;
  RenderOptions state_;
};

TEST_F(ItemSheetTest, LabelsNameTheHueWhenTheTableDoes) {
  const std::int32_t hues[] = {3, 7, 18, 40};
  EXPECT_EQ(HueLabels(table_, hues),
            (std::vector<std::string>{"3 – Sand", "7 – Ros??", "18", "40 – Deep sea"}));
  EXPECT_EQ(SheetMaxHue(table_), 40);
}

TEST_F(ItemSheetTest, TilesAreTheRendersOfTheStateWithTheirLabelsUnder) {
  const GuiSession gui;
  state_.offset_x = 70;
  state_.offset_y = 90;
  state_.opacity = 160;
  state_.body = 2;
  const std::int32_t hues[] = {3, 18, 40};
  const TBitmap32 tiles[] = {Tile(3), Tile(18), Tile(40)};
  const std::string labels[] = {"3 – Sand", "18", "40 – Deep sea"};
  const TBitmap32 expected = ComposeTileSheet(tiles, DrawTileLabels(labels, kBodyWidth), 2);
  for (int jobs : {1, 3}) {
    SCOPED_TRACE(jobs);
    const TBitmap32 sheet = DrawItemSheet(state_, table_, bodies_, hues, 2, jobs);
    EXPECT_EQ(testing::PixelsOf(sheet), testing::PixelsOf(expected));
    const std::vector<TBitmap32> drawn = DrawItemSheetTiles(state_, table_, bodies_, hues, jobs);
    ASSERT_EQ(drawn.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(testing::PixelsOf(drawn[i]), testing::PixelsOf(tiles[i]));
  }
  // The state reaches the tiles: the item sits at its offset over body 2, in its hue.
  EXPECT_EQ(tiles[0].Pixel(60, 60), Rgb(150, 60, 60));
  EXPECT_NE(tiles[0].Pixel(70, 90), tiles[1].Pixel(70, 90));
  // A name leaves ink where the number alone does not.
  const TBitmap32 numbers_only = ComposeTileSheet(
      tiles, DrawTileLabels(std::vector<std::string>{"3", "18", "40"}, kBodyWidth), 2);
  const TRect named = SheetLayout(3, 2, kBodyWidth, kBodyHeight).Label(2);
  int differing = 0;
  for (int y = named.Top; y < named.Bottom; ++y) {
    for (int x = named.Left; x < named.Right; ++x) {
      differing += expected.Pixel(x, y) != numbers_only.Pixel(x, y);
    }
  }
  EXPECT_GT(differing, 0);
}

TEST_F(ItemSheetTest, AnUnreadableItemRaisesItsReadersError) {
  const GuiSession gui;
  state_.item_file = dir_.File("missing.bmp");
  const std::int32_t hues[] = {1, 2};
  // Caught by hand because the message is compared too. With two jobs, the reader's error must
  // still arrive in the calling thread as an Error with its text unchanged.
  try {
    DrawItemSheet(state_, table_, bodies_, hues, 2, 2);
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(std::string(error.what()),
              "Cannot open file \"" + state_.item_file + "\". No such file or directory");
  }
}

}  // namespace
}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "sheet/tile_sheet.h"

#include <gtest/gtest.h>

#include "sheet/gui_session.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_text.h"
#include "support/pixels.h"

namespace tarvelin {
namespace {

using testing::Rgb;

// Checks the arithmetic that places tiles and labels, then a composed sheet pixel by pixel against
// that same layout. The layout has a margin of 12 around the sheet, a gap of 12 between tiles and
// a label strip of 22 under each tile. Because the second test takes its boxes from SheetLayout,
// it relies on the numbers fixed by the first.
TEST(SheetLayoutTest, PlacesTilesInRowsWithLabelsUnder) {
  const SheetLayout layout(5, 2, 260, 237);
  EXPECT_EQ(layout.Columns(), 2);
  EXPECT_EQ(layout.Rows(), 3);
  EXPECT_EQ(layout.Width(), 12 + 260 + 12 + 260 + 12);
  EXPECT_EQ(layout.Height(), 12 + 3 * (237 + 22) + 2 * 12 + 12);
  EXPECT_EQ(layout.Tile(0), (TRect{12, 12, 272, 249}));
  EXPECT_EQ(layout.Label(0), (TRect{12, 249, 272, 271}));
  EXPECT_EQ(layout.Tile(1), (TRect{284, 12, 544, 249}));
  // Tile 4 is in row 2, column 0. Rows are 237 + 22 + 12 = 271 apart, so its top is 12 + 542 =
  // 554.
  EXPECT_EQ(layout.Tile(4), (TRect{12, 12 + 2 * 271, 272, 12 + 2 * 271 + 237}));
  // Never more columns than tiles, nor outside 1..64.
  EXPECT_EQ(SheetLayout(3, 8, 10, 10).Columns(), 3);
  // A request for 0 columns is raised to 1, and 65 is lowered to 64.
  EXPECT_EQ(SheetLayout(100, 0, 10, 10).Columns(), 1);
  EXPECT_EQ(SheetLayout(100, 65, 10, 10).Columns(), 64);
  EXPECT_EQ(DefaultSheetColumns(5), 5);
  EXPECT_EQ(DefaultSheetColumns(64), 8);
}

// Whether any pixel of rect differs from the background.
bool HasInk(const TBitmap32& picture, const TRect& rect) {
  for (int y = rect.Top; y < rect.Bottom; ++y) {
    for (int x = rect.Left; x < rect.Right; ++x) {
      if (picture.Pixel(x, y) != kSheetBackground) return true;
    }
  }
  return false;
}

TEST(ComposeTileSheetTest, CopiesEachTileAndWritesItsLabelUnderIt) {
  const GuiSession gui;
  std::vector<TBitmap32> tiles;
  for (int i = 0; i < 3; ++i) {
    TBitmap32 tile = testing::Filled(30, 20, Rgb(static_cast<std::uint8_t>(50 * i), 10, 200));
    tile.SetPixel(29, 19, Rgb(1, 2, 3));
    tiles.push_back(tile);
  }
  const std::vector<std::string> labels = {"1", "33", "2999 A rather long hue name"};
  const TBitmap32 sheet = ComposeTileSheet(tiles, DrawTileLabels(labels, 30), 2);
  const SheetLayout layout(3, 2, 30, 20);
  ASSERT_EQ(sheet.Width(), layout.Width());
  ASSERT_EQ(sheet.Height(), layout.Height());
  int outside_boxes = 0;
  for (int y = 0; y < sheet.Height(); ++y) {
    for (int x = 0; x < sheet.Width(); ++x) {
      bool in_box = false;
      for (int i = 0; i < 3; ++i) {
        const TRect tile = layout.Tile(i);
        const TRect label = layout.Label(i);
        if (x >= tile.Left && x < tile.Right && y >= tile.Top && y < tile.Bottom) {
          ASSERT_EQ(sheet.Pixel(x, y), tiles[i].Pixel(x - tile.Left, y - tile.Top))
              << x << "," << y;
          in_box = true;
        }
        in_box |= x >= label.Left && x < label.Right && y >= label.Top && y < label.Bottom;
      }
      if (!in_box) outside_boxes += sheet.Pixel(x, y) != kSheetBackground;
    }
  }
  EXPECT_EQ(outside_boxes, 0);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(HasInk(sheet, layout.Label(i))) << i;
  // The fourth place of the second row stays empty.
  const TRect empty = {layout.Tile(1).Left, layout.Tile(2).Top, layout.Tile(1).Right,
                       layout.Label(2).Bottom};
  EXPECT_FALSE(HasInk(sheet, empty));
}

}  // namespace
}  // namespace tarvelin

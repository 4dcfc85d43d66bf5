// SPDX-License-Identifier: MIT
#include "sheet/hue_sheet.h"

#include <gtest/gtest.h>

#include "colour/colour_word.h"
#include "sheet/gui_session.h"
#include "sheet/sheet_text.h"
#include "support/hue_fixture.h"

namespace tarvelin {
namespace {

// Ink anywhere in box of sheet.
int InkIn(const TBitmap32& sheet, const TRect& box) {
  int ink = 0;
  for (int y = box.Top; y < box.Bottom; ++y) {
    for (int x = box.Left; x < box.Right; ++x) ink += sheet.Pixel(x, y) != kSheetBackground;
  }
  return ink;
}

TEST(HueSheetTest, EachRowShowsItsNumberTheShadesOfItsHueAndItsName) {
  const testing::TempDir dir;
  // Three blocks: hues 1..24, each shade naming the offset it was read from;
  // hue 10 without a name, the others with one (hue 12's fills all 20 bytes).
  std::vector<std::uint8_t> file = testing::OffsetWordHueFile(708 * 3);
  testing::SetHueName(file, 9, "Sand");
  testing::SetHueName(file, 10, "");
  testing::SetHueName(file, 11, "Deep sea");
  testing::SetHueName(file, 12, "WWWWWWWWWWWWWWWWWWWW");
  const HueTable table = testing::LoadedTable(dir, file);
  const GuiSession gui;
  const HueSheet layout(9, 12);
  const TBitmap32 sheet = layout.Draw(table);
  ASSERT_EQ(sheet.Width(), 12 + 104 + 256 + 10 + 170 + 12);
  ASSERT_EQ(sheet.Height(), 12 + 4 * 20 + 12);
  for (int row = 0; row < 4; ++row) {
    SCOPED_TRACE(row);
    const TRect strip = layout.Strip(row);
    EXPECT_EQ(strip, (TRect{116, 14 + 20 * row, 372, 30 + 20 * row}));
    for (int x = strip.Left; x < strip.Right; ++x) {
      const ColorWord15 word = table.HueColor(9 + row, (x - strip.Left) / 8);
      EXPECT_EQ(sheet.Pixel(x, strip.Top), Color15To32(word)) << x;
      EXPECT_EQ(sheet.Pixel(x, strip.Bottom - 1), Color15To32(word)) << x;
    }
    EXPECT_EQ(sheet.Pixel(strip.Left, strip.Top - 1), kSheetBackground);
    EXPECT_EQ(sheet.Pixel(strip.Right, strip.Top), kSheetBackground);
    // The decimal and the hex number both leave ink in the number box.
    const TRect number = layout.Number(row);
    int decimal_ink = 0, hex_ink = 0;
    for (int y = number.Top; y < number.Bottom; ++y) {
      for (int x = number.Left; x < number.Right; ++x) {
        const bool ink = sheet.Pixel(x, y) != kSheetBackground;
        (x < number.Left + HueSheet::kDecimalWidth ? decimal_ink : hex_ink) += ink;
      }
    }
    EXPECT_GT(decimal_ink, 0);
    EXPECT_GT(hex_ink, decimal_ink);
    const TRect name = layout.Name(row);
    EXPECT_EQ(name, (TRect{382, 12 + 20 * row, 552, 32 + 20 * row}));
    EXPECT_EQ(InkIn(sheet, name) > 0, row != 1);
  }
  // The longest name is cut short within its box rather than running off the sheet.
  EXPECT_EQ(InkIn(sheet, {552, 12, sheet.Width(), sheet.Height()}), 0);
  EXPECT_EQ(sheet.Pixel(0, 0), kSheetBackground);
  EXPECT_EQ(sheet.Pixel(sheet.Width() - 1, sheet.Height() - 1), kSheetBackground);
}

}  // namespace
}  // namespace tarvelin

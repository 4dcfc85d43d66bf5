// SPDX-License-Identifier: MIT
#include "sheet/hue_sheet.h"

#include <array>
#include <cstdio>
#include <vector>

#include "image/partial_hue.h"
#include "sheet/sheet_text.h"

namespace tarvelin {

// Lays out one row per hue in fixed columns and paints the rows into a picture. The width is the
// same for every sheet, 564 pixels, and only the height grows with the number of hues. The box
// methods are the single source of positions: drawing fills the strips from them while it collects
// the texts, then draws all texts in one call.
int HueSheet::Width() const {
  return 2 * kMargin + kNumberWidth + 32 * kHueBandWidth + kNameGap + kNameWidth;
}

int HueSheet::Height() const { return 2 * kMargin + Rows() * kRowHeight; }

TRect HueSheet::Number(int index) const {
  const int top = kMargin + index * kRowHeight;
  return {kMargin, top, kMargin + kNumberWidth, top + kRowHeight};
}

TRect HueSheet::Strip(int index) const {
  const int left = kMargin + kNumberWidth;
  // Half of the spare height goes above the strip: (20 - 16) / 2 = 2, so row 0's strip covers y 14
  // up to but not including 30.
  const int top = kMargin + index * kRowHeight + (kRowHeight - kStripHeight) / 2;
  return {left, top, left + 32 * kHueBandWidth, top + kStripHeight};
}

TRect HueSheet::Name(int index) const {
  const int left = kMargin + kNumberWidth + 32 * kHueBandWidth + kNameGap;
  const int top = kMargin + index * kRowHeight;
  return {left, top, left + kNameWidth, top + kRowHeight};
}

TBitmap32 HueSheet::Draw(const HueTable& table) const {
  TBitmap32 sheet(Width(), Height());
  sheet.Clear(kSheetBackground);
  std::vector<SheetText> texts;
  // A row adds at most three texts: decimal, hex and name.
  texts.reserve(3 * static_cast<std::size_t>(Rows()));
  for (int index = 0; index < Rows(); ++index) {
    const std::int32_t hue = first_ + index;
    const std::array<TColor32, 32> shades = HueShades(table, hue);
    const TRect strip = Strip(index);
    for (int i = 0; i < 32; ++i) {
      const int left = strip.Left + i * kHueBandWidth;
      sheet.FillRect(left, strip.Top, left + kHueBandWidth, strip.Bottom, shades[i]);
    }
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%04X", static_cast<unsigned>(hue));
    const TRect number = Number(index);
    // The number box is split at kDecimalWidth, leaving 104 - 46 = 58 pixels for the hex form.
    texts.push_back({{number.Left, number.Top, number.Left + kDecimalWidth, number.Bottom},
                     std::to_string(hue)});
    texts.push_back({{number.Left + kDecimalWidth, number.Top, number.Right, number.Bottom}, hex});
    std::string name = table.HueName(hue);
    if (!name.empty()) texts.push_back({Name(index), std::move(name)});
  }
  DrawSheetTexts(sheet, texts);
  return sheet;
}

}  // namespace tarvelin

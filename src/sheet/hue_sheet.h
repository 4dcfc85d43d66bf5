// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "colour/hue_table.h"
#include "image/bitmap32.h"
#include "preview/view_geometry.h"

namespace tarvelin {

// The hue browser's rows as one picture, for hues first..last of a table: each
// row shows the hue number in decimal and in hex ("33", "0x0021"), then its 32
// shades as a strip of bands kHueBandWidth pixels wide, darkest first, and its
// name when the table has one, on the sheets' background.
class HueSheet {
 public:
  static constexpr int kMargin = 12;
  static constexpr int kRowHeight = 20;
  static constexpr int kNumberWidth = 104;
  static constexpr int kDecimalWidth = 46;  // the decimal number's part of the number box
  static constexpr int kHueBandWidth = 8;
  static constexpr int kStripHeight = 16;
  static constexpr int kNameGap = 10;     // between the strip and the name
  static constexpr int kNameWidth = 170;  // room for a name's 20 characters
  // The most rows one picture holds.
  static constexpr std::int32_t kMaxRows = 16384;

  // Hues first..last, 1 <= first <= last, at most kMaxRows of them.
  HueSheet(std::int32_t first, std::int32_t last) : first_(first), last_(last) {}

  int Width() const;
  int Height() const;
  // Where row index (hue first + index) puts its number, its strip and its name.
  TRect Number(int index) const;
  TRect Strip(int index) const;
  TRect Name(int index) const;

  // The picture of the rows with the shades of table. Needs a GuiSession.
  TBitmap32 Draw(const HueTable& table) const;

 private:
  int Rows() const { return last_ - first_ + 1; }

  std::int32_t first_;
  std::int32_t last_;
};

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "sheet/sheet_layout.h"

#include <algorithm>

namespace tarvelin {

// Turns a tile count and size into sheet dimensions and boxes by plain arithmetic. Rows are
// rounded up from the clamped column count, so columns_ must be initialised first: 10 tiles in 4
// columns give (10 + 3) / 4 = 3 rows.
SheetLayout::SheetLayout(int count, int columns, int tile_width, int tile_height)
    : columns_(std::clamp(std::min(columns, count), 1, kMaxColumns)),
      rows_((std::max(count, 1) + columns_ - 1) / columns_),
      tile_width_(tile_width),
      tile_height_(tile_height) {}

int SheetLayout::Width() const {
  return 2 * kMargin + columns_ * tile_width_ + (columns_ - 1) * kGap;
}

int SheetLayout::Height() const {
  return 2 * kMargin + rows_ * (tile_height_ + kLabelHeight) + (rows_ - 1) * kGap;
}

TRect SheetLayout::Tile(int index) const {
  // Index 5 in 4 columns is column 1, row 1; with tiles 260 wide, left is 12 + 272 = 284.
  const int left = kMargin + (index % columns_) * (tile_width_ + kGap);
  const int top = kMargin + (index / columns_) * (tile_height_ + kLabelHeight + kGap);
  return {left, top, left + tile_width_, top + tile_height_};
}

TRect SheetLayout::Label(int index) const {
  const TRect tile = Tile(index);
  return {tile.Left, tile.Bottom, tile.Right, tile.Bottom + kLabelHeight};
}

int DefaultSheetColumns(int count) { return std::clamp(count, 1, 8); }

}  // namespace tarvelin

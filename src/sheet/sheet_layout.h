// SPDX-License-Identifier: MIT
#pragma once

#include "preview/view_geometry.h"

namespace tarvelin {

// Where the pieces of a tile sheet go: tiles of one size in rows of `columns`,
// left to right and top to bottom, each with a label box under it, a margin
// around them all and a gap between neighbours.
class SheetLayout {
 public:
  static constexpr int kMargin = 12;
  static constexpr int kGap = 12;
  static constexpr int kLabelHeight = 22;
  static constexpr int kMaxColumns = 64;

  // count tiles of tile_width x tile_height in rows of columns (1..kMaxColumns,
  // fewer when there are fewer tiles); count at least 1.
  SheetLayout(int count, int columns, int tile_width, int tile_height);

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  int Width() const;
  int Height() const;
  // The box of tile index and the box of its label just under it.
  TRect Tile(int index) const;
  TRect Label(int index) const;

 private:
  int columns_;
  int rows_;
  int tile_width_;
  int tile_height_;
};

// The columns a sheet of count tiles gets when none are asked for: up to 8.
int DefaultSheetColumns(int count);

}  // namespace tarvelin

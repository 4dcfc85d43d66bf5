// SPDX-License-Identifier: MIT
#include "sheet/tile_sheet.h"

#include <vector>

#include "sheet/sheet_layout.h"
#include "sheet/sheet_text.h"

namespace tarvelin {

// Draws each label into a picture of its own, then copies tiles and labels to the places
// SheetLayout gives them. Composing only copies finished pictures, so only the label step draws
// text.
std::vector<TBitmap32> DrawTileLabels(std::span<const std::string> labels, int tile_width) {
  std::vector<TBitmap32> pictures;
  pictures.reserve(labels.size());
  for (const std::string& label : labels) {
    TBitmap32& picture = pictures.emplace_back(tile_width, SheetLayout::kLabelHeight);
    // Must come before the text, since DrawSheetTexts expects every pixel to be opaque already.
    picture.Clear(kSheetBackground);
    const SheetText text{{0, 0, tile_width, SheetLayout::kLabelHeight}, label};
    DrawSheetTexts(picture, {&text, 1});
  }
  return pictures;
}

TBitmap32 ComposeTileSheet(std::span<const TBitmap32> tiles, std::span<const TBitmap32> labels,
                           int columns) {
  const int count = static_cast<int>(tiles.size());
  // The first tile sets the box size for all of them, so tiles must not be empty.
  const SheetLayout layout(count, columns, tiles[0].Width(), tiles[0].Height());
  TBitmap32 sheet(layout.Width(), layout.Height());
  sheet.Clear(kSheetBackground);
  for (int i = 0; i < count; ++i) {
    const TRect tile = layout.Tile(i);
    sheet.Draw(tile.Left, tile.Top, tiles[i]);
    const TRect label = layout.Label(i);
    // Indexed by tile, so labels needs at least as many pictures as tiles.
    sheet.Draw(label.Left, label.Top, labels[i]);
  }
  return sheet;
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "sheet/tile_sheet.h"

#include <vector>

#include "sheet/sheet_layout.h"
#include "sheet/sheet_text.h"

namespace tarvelin {

// Builds one picture from equal tiles and their labels, with the first tile's size setting the
// layout, so an empty list must not be passed. Tiles are copied in while the label texts are
// gathered, and the texts are drawn together afterwards.
TBitmap32 ComposeTileSheet(std::span<const TBitmap32> tiles, std::span<const std::string> labels,
                           int columns) {
  const int count = static_cast<int>(tiles.size());
  const SheetLayout layout(count, columns, tiles[0].Width(), tiles[0].Height());
  TBitmap32 sheet(layout.Width(), layout.Height());
  sheet.Clear(kSheetBackground);
  std::vector<SheetText> texts;
  texts.reserve(tiles.size());
  for (int i = 0; i < count; ++i) {
    const TRect box = layout.Tile(i);
    sheet.Draw(box.Left, box.Top, tiles[i]);
    texts.push_back({layout.Label(i), labels[i]});
  }
  DrawSheetTexts(sheet, texts);
  return sheet;
}

}  // namespace tarvelin

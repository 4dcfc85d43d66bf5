// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <vector>

#include "image/bitmap32.h"

namespace tarvelin {

// The pictures of the labels under a sheet's tiles: each text on the sheets'
// background in a box as wide as a tile and SheetLayout::kLabelHeight high,
// as DrawSheetTexts draws it. Needs a GuiSession, and its thread: Qt lets go of
// a thread's fonts when the thread ends, which on Windows happens on a thread
// of its own and is not safe for threads Qt did not start.
std::vector<TBitmap32> DrawTileLabels(std::span<const std::string> labels, int tile_width);

// The sheet of tiles (all of one size, at least one) in rows of columns, as
// SheetLayout places them, each copied unchanged with its label picture (from
// DrawTileLabels, one per tile) under it, on the sheets' background. Tiles must
// be opaque. Raises Error when the sheet is too large to hold.
TBitmap32 ComposeTileSheet(std::span<const TBitmap32> tiles, std::span<const TBitmap32> labels,
                           int columns);

}  // namespace tarvelin

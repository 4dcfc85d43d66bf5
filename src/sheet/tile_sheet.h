// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>

#include "image/bitmap32.h"

namespace tarvelin {

// The sheet of tiles (all of one size, at least one) in rows of columns, as
// SheetLayout places them, each copied unchanged with its label under it, on
// the sheets' background. Tiles must be opaque; labels holds one text per
// tile. Needs a GuiSession. Raises Error when the sheet is too large to hold.
TBitmap32 ComposeTileSheet(std::span<const TBitmap32> tiles, std::span<const std::string> labels,
                           int columns);

}  // namespace tarvelin

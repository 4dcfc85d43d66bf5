// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "colour/hue_table.h"
#include "image/bitmap32.h"
#include "preview/item_render.h"

namespace tarvelin {

// The highest hue number a sheet of table may list: the table's last hue, at
// most 2999, the hue number field's last.
std::int32_t SheetMaxHue(const HueTable& table);

// The label under hue's tile: its number, and its name after a dash when table
// names it ("33 – Sand", "34").
std::string HueLabel(const HueTable& table, std::int32_t hue);

// The sheet of an item in each of hues (at least one): for each, the 260 x 237
// body frame of the preview that RenderPicture gives for state with "Partial
// hue" ticked for that hue, labelled with HueLabel, composed by
// ComposeTileSheet in rows of columns (1..SheetLayout::kMaxColumns). state's
// other fields are taken as they are; table must be loaded and hold every hue.
// Tiles render on up to jobs threads. Needs a GuiSession. Raises the Error of
// the first tile in list order that fails, or ComposeTileSheet's.
TBitmap32 DrawItemSheet(const RenderOptions& state, const HueTable& table,
                        const std::vector<TBitmap32>& bodies, std::span<const std::int32_t> hues,
                        int columns, int jobs);

}  // namespace tarvelin

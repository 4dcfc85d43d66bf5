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

// The labels under the tiles of hues: each hue's number, and its name after a
// dash when table names it ("33 – Sand", "34").
std::vector<std::string> HueLabels(const HueTable& table, std::span<const std::int32_t> hues);

// The tiles of an item's sheet, one for each of hues (at least one): the
// 260 x 237 body frame of the preview that RenderPicture gives for state with
// "Partial hue" ticked for that hue. state's other fields are taken as they
// are; table must be loaded and hold every hue. Renders on up to jobs threads,
// without Qt. Raises the Error of the first tile in list order that fails.
std::vector<TBitmap32> DrawItemSheetTiles(const RenderOptions& state, const HueTable& table,
                                          const std::vector<TBitmap32>& bodies,
                                          std::span<const std::int32_t> hues, int jobs);

// The sheet of those tiles, labelled with HueLabels, composed by
// ComposeTileSheet in rows of columns (1..SheetLayout::kMaxColumns). Needs a
// GuiSession, on its thread. Raises what the tiles or ComposeTileSheet raise.
TBitmap32 DrawItemSheet(const RenderOptions& state, const HueTable& table,
                        const std::vector<TBitmap32>& bodies, std::span<const std::int32_t> hues,
                        int columns, int jobs);

}  // namespace tarvelin

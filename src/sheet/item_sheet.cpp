// SPDX-License-Identifier: MIT
#include "sheet/item_sheet.h"

#include <algorithm>
#include <exception>

#include "base/work_threads.h"
#include "image/hue_number.h"
#include "preview/view_geometry.h"
#include "sheet/tile_sheet.h"

namespace tarvelin {

namespace {

// Renders one item once per hue, on several threads, and joins the pictures into a labelled sheet.
// Tiles and labels are both built in the order of hues, and that shared index is all that pairs
// them.
TBitmap32 HueTile(RenderOptions state, const HueTable& table, const std::vector<TBitmap32>& bodies,
                  std::int32_t hue) {
  // state is a by-value copy, so parallel renders can each set their own hue without touching the
  // caller's options.
  state.hue_number = hue;
  state.preview = true;
  const TBitmap32 preview = RenderPicture(state, table, bodies);
  TBitmap32 tile(kBodyWidth, kBodyHeight);
  // Drawn at 0, 0 into the smaller tile, the preview is cut down to its top-left body frame.
  tile.Draw(0, 0, preview);
  return tile;
}

}  // namespace

std::int32_t SheetMaxHue(const HueTable& table) {
  return std::min(table.HueCount(), kMaxHueNumber);
}

std::vector<std::string> HueLabels(const HueTable& table, std::span<const std::int32_t> hues) {
  std::vector<std::string> labels;
  labels.reserve(hues.size());
  for (const std::int32_t hue : hues) {
    const std::string name = table.HueName(hue);
    labels.push_back(name.empty() ? std::to_string(hue) : std::to_string(hue) + " – " + name);
  }
  return labels;
}

std::vector<TBitmap32> DrawItemSheetTiles(const RenderOptions& state, const HueTable& table,
                                          const std::vector<TBitmap32>& bodies,
                                          std::span<const std::int32_t> hues, int jobs) {
  // The tiles are independent renders: one per thread, each owning its pictures.
  std::vector<TBitmap32> tiles(hues.size());
  // Both vectors get their full size before any thread starts, so each job writes only to its own
  // elements and needs no lock.
  std::vector<std::exception_ptr> failures(hues.size());
  RunInOrder(
      hues.size(), jobs,
      [&](std::size_t i) {
        try {
          tiles[i] = HueTile(state, table, bodies, hues[i]);
        } catch (...) {
          // Stored by index instead of leaving the job, so the second callback can rethrow the
          // failure of the earliest hue in the list, not of whichever render failed first.
          failures[i] = std::current_exception();
        }
      },
      [&](std::size_t i) {
        if (failures[i]) std::rethrow_exception(failures[i]);
      });
  return tiles;
}

TBitmap32 DrawItemSheet(const RenderOptions& state, const HueTable& table,
                        const std::vector<TBitmap32>& bodies, std::span<const std::int32_t> hues,
                        int columns, int jobs) {
  const std::vector<TBitmap32> tiles = DrawItemSheetTiles(state, table, bodies, hues, jobs);
  // Labels are drawn here on the calling thread, after the renders are done, because text needs
  // the GuiSession's thread while the tiles do without Qt.
  return ComposeTileSheet(tiles, DrawTileLabels(HueLabels(table, hues), kBodyWidth), columns);
}

}  // namespace tarvelin

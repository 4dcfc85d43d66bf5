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

// Renders an item once per hue, on several threads, and joins the results into a labelled sheet.
// The render options come in by value, so each tile sets its hue on its own copy and the caller's
// state stays unchanged. Pictures and failures are kept by list index, which keeps tile and label
// order the same as the hue list.
TBitmap32 HueTile(RenderOptions state, const HueTable& table, const std::vector<TBitmap32>& bodies,
                  std::int32_t hue) {
  state.hue_number = hue;
  state.preview = true;
  const TBitmap32 preview = RenderPicture(state, table, bodies);
  TBitmap32 tile(kBodyWidth, kBodyHeight);
  tile.Draw(0, 0, preview);
  return tile;
}

}  // namespace

std::int32_t SheetMaxHue(const HueTable& table) {
  return std::min(table.HueCount(), kMaxHueNumber);
}

std::string HueLabel(const HueTable& table, std::int32_t hue) {
  const std::string name = table.HueName(hue);
  return name.empty() ? std::to_string(hue) : std::to_string(hue) + " – " + name;
}

TBitmap32 DrawItemSheet(const RenderOptions& state, const HueTable& table,
                        const std::vector<TBitmap32>& bodies, std::span<const std::int32_t> hues,
                        int columns, int jobs) {
  // The tiles are independent renders: one per thread, each owning its pictures.
  std::vector<TBitmap32> tiles(hues.size());
  // Both vectors have their full size before any thread starts, and a render writes only the slots
  // of its own index, so no lock is needed.
  std::vector<std::exception_ptr> failures(hues.size());
  std::vector<std::string> labels;
  RunInOrder(
      hues.size(), jobs,
      [&](std::size_t i) {
        try {
          tiles[i] = HueTile(state, table, bodies, hues[i]);
        } catch (...) {
          failures[i] = std::current_exception();
        }
      },
      [&](std::size_t i) {
        // A failure kept by the render is raised here, before its label is added.
        if (failures[i]) std::rethrow_exception(failures[i]);
        labels.push_back(HueLabel(table, hues[i]));
      });
  return ComposeTileSheet(tiles, labels, columns);
}

}  // namespace tarvelin

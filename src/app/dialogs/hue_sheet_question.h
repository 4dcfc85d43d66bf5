// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <cstdint>

namespace tarvelin {

// What the dialog of "Uložit list odstínů…" asks: the hues as typed (a list as
// `tarvelin-cli sheet --hue-list` takes it) and the tiles per row, 1..64, or 0
// for the sheet's default; max_hue is the highest hue the list may name, which
// the dialog checks before it closes (0: no check).
struct HueSheetQuestion {
  QString hue_list;
  int columns = 0;
  std::int32_t max_hue = 0;
  bool operator==(const HueSheetQuestion&) const = default;
};

}  // namespace tarvelin

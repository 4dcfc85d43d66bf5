// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace tarvelin {

// What the dialog of "Uložit list odstínů…" asks: the hues as typed (a list as
// `tarvelin-cli sheet --hue-list` takes it) and the tiles per row, 1..64, or 0
// for the sheet's default.
struct HueSheetQuestion {
  QString hue_list;
  int columns = 0;
  bool operator==(const HueSheetQuestion&) const = default;
};

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "colour/hue_table.h"

namespace tarvelin {

// The hues of table that filter admits, in ascending order, from 1 to the
// table's HueCount (so also past 2999 when the file holds more):
// - an empty filter admits every hue;
// - a filter of decimal digits only admits the hues whose decimal number starts
//   with it ("12" admits 12, 120..129, 1200..1299, ...);
// - any other filter admits the hues whose name (as HueName shows it) contains it,
//   ASCII letters compared without regard to case.
// A filter that admits none yields an empty list.
std::vector<std::int32_t> FilterHues(const HueTable& table, std::string_view filter);

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "outfit/def_file.h"

namespace tarvelin {

// The mobile graphic of each body choice, as Equipconv.def names bodies.
inline constexpr std::int32_t kBodyGraphics[] = {400, 401, 605, 606, 666, 667};

// The lines of Equipconv.def: "<body> <animation> <convert-to> <gump> <hue>".
// The first line for a body and animation wins; lines with fewer than four
// tokens go to skips. The hue column is not used.
class EquipConv {
 public:
  EquipConv() = default;
  EquipConv(std::string_view text, DefSkips& skips);

  // The animation an item of animation is drawn as on body (a mobile graphic):
  // the gump column's 0 keeps it, -1 takes the convert-to animation, a gump id
  // (50000 and up) is taken back to its animation, any other value is one.
  // Nothing when no line names the pair.
  std::optional<std::int64_t> Convert(std::int32_t body, std::int32_t animation) const;

 private:
  std::map<std::pair<std::int32_t, std::int32_t>, std::int64_t> conversions_;
};

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "outfit/def_file.h"

namespace tarvelin {

// The highest gump id: gump ids are 16-bit.
inline constexpr std::int64_t kMaxGumpId = 0xFFFF;

// What gump.def says of a gump that has no art of its own.
struct GumpAlias {
  std::vector<std::int32_t> alternatives;  // drawn as the first of them that exists
  std::int32_t hue = 0;                    // recolouring every pixel; 0 is none
};

// The lines of gump.def: "<gump> {<alternative>[, …]} <hue>". The first line
// for a gump wins; lines with fewer tokens or gump ids past 0xFFFF go to skips.
class GumpDef {
 public:
  GumpDef() = default;
  GumpDef(std::string_view text, DefSkips& skips);

  // The alias of gump, or null when gump.def has no line for it.
  const GumpAlias* Alias(std::int32_t gump) const;

 private:
  std::map<std::int32_t, GumpAlias> aliases_;
};

}  // namespace tarvelin

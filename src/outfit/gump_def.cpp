// SPDX-License-Identifier: MIT
#include "outfit/gump_def.h"

#include <algorithm>

namespace tarvelin {

namespace {

// Loads gump.def into a map from a gump id to its alternatives and hue, which Alias then looks up.
// A single alternative outside the id range sends the whole line to skips.
bool IsGumpId(std::int64_t id) { return id >= 0 && id <= kMaxGumpId; }

}  // namespace

GumpDef::GumpDef(std::string_view text, DefSkips& skips) {
  for (const DefLine& line : ParseDefText(text, skips)) {
    const auto& tokens = line.tokens;
    if (tokens.size() < 3 || tokens[0].size() != 1 || tokens[2].size() != 1 ||
        !IsGumpId(tokens[0][0]) || !std::all_of(tokens[1].begin(), tokens[1].end(), IsGumpId)) {
      skips.Add(line.number);
      continue;
    }
    GumpAlias alias;
    alias.alternatives.assign(tokens[1].begin(), tokens[1].end());
    // Keeps the low 16 bits, so -1 becomes 0xFFFF.
    alias.hue = static_cast<std::int32_t>(tokens[2][0] & 0xFFFF);
    aliases_.try_emplace(static_cast<std::int32_t>(tokens[0][0]), std::move(alias));
  }
}

// The pointer refers to the entry in the map, so it must not outlive the table.
const GumpAlias* GumpDef::Alias(std::int32_t gump) const {
  const auto found = aliases_.find(gump);
  return found == aliases_.end() ? nullptr : &found->second;
}

}  // namespace tarvelin

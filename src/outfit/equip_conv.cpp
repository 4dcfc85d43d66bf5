// SPDX-License-Identifier: MIT
#include "outfit/equip_conv.h"

namespace tarvelin {

namespace {

// Turns the lines of Equipconv.def into a map from body and animation to the animation drawn
// instead. The gump column is resolved while loading, so a lookup only has to find the pair.
constexpr std::int64_t kMenGumps = 50000;
constexpr std::int64_t kWomenGumps = 60000;

std::int64_t ConvertedAnimation(std::int64_t animation, std::int64_t convert_to,
                                std::int64_t gump) {
  if (gump == 0) return animation;
  if (gump == -1) return convert_to;
  // The higher range is tested first because its ids also pass the lower test: 60430 must give
  // 430, not 10430.
  if (gump >= kWomenGumps) return gump - kWomenGumps;
  if (gump >= kMenGumps) return gump - kMenGumps;
  return gump;
}

}  // namespace

EquipConv::EquipConv(std::string_view text, DefSkips& skips) {
  for (const DefLine& line : ParseDefText(text, skips)) {
    const auto& tokens = line.tokens;
    bool plain = tokens.size() >= 4;
    // Each of the four columns must be a single number; a group of several sends the line to
    // skips.
    for (std::size_t i = 0; plain && i < 4; ++i) plain = tokens[i].size() == 1;
    if (!plain) {
      skips.Add(line.number);
      continue;
    }
    const std::int64_t body = tokens[0][0], animation = tokens[1][0];
    // Checked before the casts below, which would otherwise cut a larger number down to another
    // key.
    if (body < 0 || body > INT32_MAX || animation < 0 || animation > INT32_MAX) {
      skips.Add(line.number);
      continue;
    }
    conversions_.try_emplace(
        {static_cast<std::int32_t>(body), static_cast<std::int32_t>(animation)},
        ConvertedAnimation(animation, tokens[2][0], tokens[3][0]));
  }
}

std::optional<std::int64_t> EquipConv::Convert(std::int32_t body, std::int32_t animation) const {
  const auto found = conversions_.find({body, animation});
  if (found == conversions_.end()) return std::nullopt;
  return found->second;
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "outfit/client_wardrobe.h"
#include "outfit/tile_data.h"

namespace tarvelin {

// The gump a worn item is drawn with on one body, and how it was found.
struct GumpChoice {
  // The gump whose art is drawn; nothing when the item is not drawn.
  std::optional<std::int32_t> gump;
  // The hue gump.def recolours that art with in every pixel; 0 is none.
  std::int32_t alias_hue = 0;
  // The art is the other sex's gump, as the body's own has none.
  bool other_sex = false;
  // Each step of the choice, in English, in the order taken.
  std::vector<std::string> steps;
};

// Whether body choice body is a woman's (woman, elf woman, gargoyle woman).
constexpr bool IsWomanBody(int body) { return body % 2 == 1; }

// The English name of body choice body ("elf woman").
std::string BodyName(int body);

// The gump item (a tile record) is drawn with on body choice body: Equipconv.def
// for the body and the item's animation, then the body's sex's gump, else the
// other sex's, each through gump.def when it has no art of its own. Raises as
// ClientWardrobe::HasArt.
GumpChoice ChooseGump(const ClientWardrobe& wardrobe, int body, const TileRecord& item);

}  // namespace tarvelin

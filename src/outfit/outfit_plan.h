// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "outfit/client_wardrobe.h"
#include "outfit/gump_choice.h"
#include "outfit/outfit.h"
#include "outfit/outfit_warning.h"

namespace tarvelin {

// A worn item that is drawn: its layer, record, hue and gump.
struct DrawnPiece {
  int layer = 0;
  WornItem item;
  TileRecord record;
  GumpChoice choice;
};

// What an outfit draws, in the game's order: the pieces below the artist's item
// and those above it, and whether a covering layer hides the artist's item.
struct OutfitPlan {
  std::vector<DrawnPiece> below;
  std::vector<DrawnPiece> above;
  bool item_hidden = false;
  std::vector<OutfitWarning> warnings;
};

// The plan of outfit on wardrobe's client: each worn item on its record's
// layer (the last one worn on a layer wins; the artist's item takes its own
// layer), the layers in draw order, covered ones dropped. Items without a
// wearable record or a gump are left out with a warning, as is the artist's
// item when covered; the .def files' warnings come first. Raises nothing for
// the outfit's tiles; raises as ClientWardrobe::HasArt.
OutfitPlan PlanOutfit(const ClientWardrobe& wardrobe, const Outfit& outfit);

}  // namespace tarvelin

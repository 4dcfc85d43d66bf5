// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "colour/hue_table.h"
#include "image/bitmap32.h"
#include "outfit/client_wardrobe.h"
#include "outfit/outfit.h"
#include "outfit/outfit_warning.h"

namespace tarvelin {

// A dressed paperdoll without the artist's item, composed once per outfit so
// that moving the item recomposes only its own layer: the view-sized picture
// below the item (black, the body under its skin hue, the worn layers below
// the item's) and the one above it (the worn layers above, transparent
// elsewhere).
struct DressedLayers {
  TBitmap32 under;
  TBitmap32 over;
  bool item_hidden = false;
  std::vector<OutfitWarning> warnings;
};

// The layers of outfit on wardrobe's client (PlanOutfit), each gump drawn at
// the body's top-left corner as the game draws it: gump.def's hue over every
// pixel, then the worn item's hue (bits 0..13), partial when the record has
// the partial-hue flag or the hue bit 0x8000, else over every pixel. A hue the
// table lacks is left off with a warning, as is a gump that cannot be read.
// Raises what ClientBodies::RequireBody raises for a body the folder lacks,
// what ClientBodies::Bitmaps raises for the skin hue, and as
// ClientWardrobe::HasArt.
DressedLayers DressLayers(const ClientWardrobe& wardrobe, const Outfit& outfit,
                          const HueTable& hues);

}  // namespace tarvelin

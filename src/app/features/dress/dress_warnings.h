// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <vector>

#include "outfit/outfit.h"
#include "outfit/outfit_warning.h"
#include "outfit/tile_data.h"

namespace tarvelin {

// A warning as the window "Oblékání" lists it: text in the window's language,
// and the core's English text with its details.
struct DressWarning {
  QString text;
  QString detail;
};

// The warnings of a dressed paperdoll in the window's language: each by its
// kind, naming the worn item from tiles; the covering layer of the artist's
// item from the outfit's worn items.
std::vector<DressWarning> ShownWarnings(const std::vector<OutfitWarning>& warnings,
                                        const TileData& tiles, const Outfit& outfit);

}  // namespace tarvelin

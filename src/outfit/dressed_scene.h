// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "image/bitmap32.h"
#include "outfit/dressed_layers.h"
#include "outfit/outfit_warning.h"
#include "preview/item_scene.h"

namespace tarvelin {

// Puts the dressed body below the item in the scene: the scene's body image of
// choice body becomes layers.under and is chosen, so that the scene draws the
// artist's item over it with its own offset, opacity, draw mode, hue and game
// view. The other body images stay.
void DressScene(ItemScene& scene, int body, const DressedLayers& layers);

// The dressed preview of a dressed scene: the scene's preview (without the
// item when a covering layer hides it), then layers.over on top.
void ComposeDressedPreview(const ItemScene& scene, const DressedLayers& layers, TBitmap32& picture);

// The warning for an item image moved off its own margins: the game places a
// gump by its transparent (alpha 0) rows at the top and columns at the left
// alone, so an item shown at an offset other than 0, 0 lands elsewhere in the
// game unless the offset goes into its margins (as the export puts it).
// Nothing at offset 0, 0 or for an image without an opaque pixel.
std::optional<OutfitWarning> ItemMarginsWarning(const TBitmap32& item, int offset_x, int offset_y);

}  // namespace tarvelin

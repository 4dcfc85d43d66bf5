// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "outfit/worn_layer.h"

namespace tarvelin {

// An item worn from the client's tiles: its tile id and hue as the game keeps
// it (bits 0..13 the hue number, 0x8000 asks for a partial hue).
struct WornItem {
  int tile = 0;
  std::uint16_t hue = 0;
  bool operator==(const WornItem&) const = default;
};

// A dressed paperdoll: a body choice (0..5) under a skin hue, the worn items,
// and the layer the artist's item takes, with the tile it stands for when
// there is one (its animation may put the torso under the arms); layer 0 is
// a paperdoll without the artist's item.
struct Outfit {
  int body = 0;
  std::int32_t skin_hue = 0;
  std::vector<WornItem> worn;
  int item_layer = kLayerRobe;
  std::optional<int> item_tile;
};

}  // namespace tarvelin

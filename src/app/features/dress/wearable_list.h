// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "outfit/tile_data.h"
#include "outfit/worn_layer.h"

namespace tarvelin {

// A wearable item of the client, as an item chooser lists it.
struct Wearable {
  int tile = 0;
  QString label;  // "0x1F03 robe"
};

// The wearable items of a tiledata.mul, layer by layer, in tile order.
class WearableList {
 public:
  WearableList() = default;
  explicit WearableList(const TileData& tiles);

  // The wearables on layer 1..24.
  const std::vector<Wearable>& OnLayer(int layer) const;
  // The layer of wearable tile; nothing for a tile that is none.
  std::optional<int> LayerOf(int tile) const;

 private:
  std::array<std::vector<Wearable>, kLastLayer + 1> layers_;
  std::map<int, int> layer_of_;
};

// How an item chooser shows tile: "0x1F03 robe", the name left out when empty.
QString WearableLabel(int tile, const std::string& name);

}  // namespace tarvelin

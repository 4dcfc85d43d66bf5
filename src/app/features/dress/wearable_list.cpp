// SPDX-License-Identifier: MIT
#include "app/features/dress/wearable_list.h"

namespace tarvelin {

// Fills both indexes in the same step, so OnLayer and LayerOf agree. The layer check also keeps
// the array index in range; walking the tiles upwards gives each layer its tile order.
WearableList::WearableList(const TileData& tiles) {
  for (int tile = 0; tile < tiles.ItemCount(); ++tile) {
    const TileRecord record = tiles.Item(tile);
    if (!record.Wearable() || !IsWornLayer(record.layer)) continue;
    layers_[static_cast<std::size_t>(record.layer)].push_back(
        {tile, WearableLabel(tile, record.name)});
    layer_of_[tile] = record.layer;
  }
}

std::optional<int> WearableList::LayerOf(int tile) const {
  const auto found = layer_of_.find(tile);
  return found == layer_of_.end() ? std::nullopt : std::optional<int>(found->second);
}

// The reference points into this list and lasts only as long as it does; at() throws for a layer
// beyond the array.
const std::vector<Wearable>& WearableList::OnLayer(int layer) const {
  return layers_.at(static_cast<std::size_t>(layer));
}

QString WearableLabel(int tile, const std::string& name) {
  const QString id = QString::fromStdString(TileIdText(tile));
  return name.empty() ? id : id + " " + QString::fromStdString(name);
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "outfit/outfit_plan.h"

#include <array>
#include <optional>

#include "base/error.h"

namespace tarvelin {

namespace {

using Kind = OutfitWarning::Kind;

// Turns a failed lookup into a warning, so that one bad tile does not end the whole plan. Only
// Error is caught; other exceptions pass through.
std::optional<TileRecord> RecordOrWarn(const ClientWardrobe& wardrobe, int tile,
                                       std::vector<OutfitWarning>& warnings) {
  try {
    return wardrobe.Tiles().Item(tile);
  } catch (const Error& error) {
    warnings.push_back({Kind::kNotDrawn, tile, std::string(error.what())});
    return std::nullopt;
  }
}

std::string ItemText(int tile, const TileRecord& record) {
  return "Tile " + TileIdText(tile) + (record.name.empty() ? "" : " \"" + record.name + "\"");
}

}  // namespace

// Works in two passes: the first puts each wearable item into the slot of its layer, the second
// walks the slots in draw order. They cannot be merged, because the order itself depends on what
// ends up on the arms and torso layers.
OutfitPlan PlanOutfit(const ClientWardrobe& wardrobe, const Outfit& outfit) {
  OutfitPlan plan;
  for (const std::string& text : wardrobe.FileWarnings()) {
    plan.warnings.push_back({Kind::kClientFile, 0, text});
  }
  // Indexed by layer number, so slot 0 stands for no layer and the draw order never visits it.
  std::array<std::optional<DrawnPiece>, kLastLayer + 1> worn;
  for (const WornItem& item : outfit.worn) {
    const std::optional<TileRecord> record = RecordOrWarn(wardrobe, item.tile, plan.warnings);
    if (!record) continue;
    // The layer check also guards the index below: the record's layer is a byte and could be as
    // high as 255, past the end of worn.
    if (!record->Wearable() || !IsWornLayer(record->layer)) {
      plan.warnings.push_back({Kind::kNotDrawn, item.tile,
                               ItemText(item.tile, *record) + " is not drawn: it is not a "
                                                              "wearable item with an animation "
                                                              "and a layer"});
      continue;
    }
    // The gump choice stays empty here and is made in the second pass, only for pieces that are
    // not covered.
    worn[static_cast<std::size_t>(record->layer)] = DrawnPiece{record->layer, item, *record, {}};
  }
  // With 0 the loop never meets the artist's item, so every drawn piece goes to below.
  const int item_layer = IsWornLayer(outfit.item_layer) ? outfit.item_layer : 0;
  // Cleared before the lookups that follow, so that a piece displaced by the artist's item affects
  // neither the draw order nor the covering.
  worn[static_cast<std::size_t>(item_layer)].reset();

  std::optional<TileRecord> item_record;
  if (outfit.item_tile) item_record = RecordOrWarn(wardrobe, *outfit.item_tile, plan.warnings);
  // The slot of the artist's item is empty, so its animation comes from its own record, or is 0
  // when there is none.
  const auto animation_on = [&](int layer) {
    if (layer == item_layer) return item_record ? item_record->animation : 0;
    const auto& piece = worn[static_cast<std::size_t>(layer)];
    return piece ? piece->record.animation : 0;
  };
  // Searches every layer, not just those already passed, because covering layers are drawn later:
  // the robe (22) comes after torso and arms, the legs (24) after shoes and pants.
  const auto covering = [&](int layer) -> std::optional<int> {
    for (int cover = kFirstLayer; cover <= kLastLayer; ++cover) {
      const bool present = cover == item_layer || worn[static_cast<std::size_t>(cover)];
      if (present && LayerCovers(cover, layer)) return cover;
    }
    return std::nullopt;
  };

  bool past_item = false;
  for (const int layer :
       DrawOrder(TorsoGoesUnderArms(animation_on(kLayerArms), animation_on(kLayerTorso)))) {
    if (layer == item_layer) {
      // Set even when the item turns out hidden, so later pieces still go to above.
      past_item = true;
      if (const std::optional<int> cover = covering(layer)) {
        plan.item_hidden = true;
        plan.warnings.push_back({Kind::kItemHidden, 0,
                                 "The item, worn on layer " + std::to_string(layer) + " (" +
                                     LayerName(layer) + "), is hidden by what is worn on layer " +
                                     std::to_string(*cover) + " (" + LayerName(*cover) + ")"});
      }
      continue;
    }
    std::optional<DrawnPiece>& piece = worn[static_cast<std::size_t>(layer)];
    // A covered piece is dropped without a warning, unlike the artist's item.
    if (!piece || covering(layer)) continue;
    piece->choice = ChooseGump(wardrobe, outfit.body, piece->record);
    const std::string item = ItemText(piece->item.tile, piece->record);
    if (!piece->choice.gump) {
      plan.warnings.push_back({Kind::kNotDrawn, piece->item.tile,
                               item + " is not drawn: the " + BodyName(outfit.body) +
                                   " has no gump for it of either sex"});
      continue;
    }
    if (piece->choice.other_sex) {
      plan.warnings.push_back({Kind::kOtherSex, piece->item.tile,
                               item + " has no gump for the " + BodyName(outfit.body) +
                                   "; it is shown the " +
                                   (IsWomanBody(outfit.body) ? "men's" : "women's") + " gump " +
                                   std::to_string(*piece->choice.gump)});
    }
    (past_item ? plan.above : plan.below).push_back(std::move(*piece));
  }
  return plan;
}

}  // namespace tarvelin

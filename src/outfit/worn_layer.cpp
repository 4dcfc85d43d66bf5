// SPDX-License-Identifier: MIT
#include "outfit/worn_layer.h"

#include <algorithm>
#include <cctype>

namespace tarvelin {

namespace {

// Holds the fixed facts about paperdoll layers: their names, the order they are drawn in and which
// ones hide others. Everything is constant data plus functions without state, so calls may come in
// any order. A caller first asks TorsoGoesUnderArms about the worn animations and passes the
// answer to DrawOrder. LayerName and ParseLayer share the name table, where layer N is entry N -
// 1.
constexpr std::array<std::string_view, kLastLayer> kLayerNames = {
    "one-handed", "two-handed", "shoes", "pants", "shirt",    "helmet",   "gloves", "ring",
    "talisman",   "necklace",   "hair",  "waist", "torso",    "bracelet", "face",   "beard",
    "tunic",      "earrings",   "arms",  "cloak", "backpack", "robe",     "skirt",  "legs"};

// Must hold each layer exactly once, as DrawOrder relies on it to fill its result. Arms (19) come
// before torso (13) here, so the torso normally lies on top.
constexpr std::array<int, kLastLayer> kDrawOrder = {20, 5,  4,  3,  24, 19, 13, 17, 8, 14, 15, 7,
                                                    23, 22, 12, 10, 11, 16, 18, 6,  1, 2,  9,  21};

constexpr int kFaceLayer = 15;
constexpr int kSleeveAnimations[] = {0x210, 0x3B3, 0x3CF, 0x3DD};
constexpr int kTorsoUnderArmsAnimation = 0x21A;

bool SameText(std::string_view a, std::string_view b) {
  // Sizes are compared first because std::equal takes b to be as long as a. The casts are needed
  // since tolower is undefined for negative values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::string LayerName(int layer) {
  if (!IsWornLayer(layer)) return "layer " + std::to_string(layer);
  return std::string(kLayerNames[static_cast<std::size_t>(layer - 1)]);
}

std::optional<int> ParseLayer(std::string_view text) {
  // The empty test is needed because all_of holds for empty text, which stoi would then throw on.
  if (!text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
      })) {
    // Keeps stoi within range. "07" gives layer 7, while "007" names none.
    if (text.size() > 2) return std::nullopt;
    const int layer = std::stoi(std::string(text));
    return IsWornLayer(layer) ? std::optional<int>(layer) : std::nullopt;
  }
  for (int layer = kFirstLayer; layer <= kLastLayer; ++layer) {
    if (SameText(text, kLayerNames[static_cast<std::size_t>(layer - 1)])) return layer;
  }
  return std::nullopt;
}

std::array<int, kLastLayer> DrawOrder(bool torso_under_arms) {
  if (!torso_under_arms) return kDrawOrder;
  std::array<int, kLastLayer> order{};
  std::size_t n = 0;
  // Drops arms and torso, then puts each back after its anchor, so 24 entries result again: 24,
  // 19, 13, 17, 8, 14, 15, 7 becomes 24, 13, 17, 8, 14, 15, 19, 7.
  for (const int layer : kDrawOrder) {
    if (layer == kLayerArms || layer == kLayerTorso) continue;
    order[n++] = layer;
    if (layer == kLayerLegs) order[n++] = kLayerTorso;
    if (layer == kFaceLayer) order[n++] = kLayerArms;
  }
  return order;
}

bool TorsoGoesUnderArms(int arms_animation, int torso_animation) {
  const bool sleeves = std::find(std::begin(kSleeveAnimations), std::end(kSleeveAnimations),
                                 arms_animation) != std::end(kSleeveAnimations);
  return sleeves || torso_animation == kTorsoUnderArmsAnimation;
}

bool LayerCovers(int cover, int layer) {
  if (cover == kLayerRobe) return layer == kLayerTorso || layer == kLayerArms;
  if (cover == kLayerLegs) return layer == kLayerShoes || layer == kLayerPants;
  return false;
}

}  // namespace tarvelin

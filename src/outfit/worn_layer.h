// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tarvelin {

// The paperdoll layers, as a tile record's layer byte numbers them (1..24).
inline constexpr int kFirstLayer = 1;
inline constexpr int kLastLayer = 24;
inline constexpr int kLayerShoes = 3;
inline constexpr int kLayerPants = 4;
inline constexpr int kLayerTorso = 13;
inline constexpr int kLayerArms = 19;
inline constexpr int kLayerRobe = 22;
inline constexpr int kLayerLegs = 24;

constexpr bool IsWornLayer(int layer) { return layer >= kFirstLayer && layer <= kLastLayer; }

// The English name of layer ("robe", "one-handed"), or "layer N" for a number
// that names none.
std::string LayerName(int layer);

// The layer that text names: its number (1..24) or its name as LayerName
// gives it, in any case. Nothing for any other text.
std::optional<int> ParseLayer(std::string_view text);

// The layers bottom first as the game draws them; with torso_under_arms the
// torso is drawn right after the legs and the arms right after the face, as
// the game does for some sleeves (TorsoGoesUnderArms).
std::array<int, kLastLayer> DrawOrder(bool torso_under_arms);

// Whether the arms item's animation or the torso's puts the torso under the
// arms; 0 is no item.
bool TorsoGoesUnderArms(int arms_animation, int torso_animation);

// Whether an item on layer cover hides what is worn on layer: a robe hides
// torso and arms, leg armour shoes and pants.
bool LayerCovers(int cover, int layer);

}  // namespace tarvelin

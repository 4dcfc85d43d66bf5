// SPDX-License-Identifier: MIT
#include "preview/client_bodies.h"

#include <optional>
#include <utility>

#include "base/error.h"
#include "gumps/decode/gump_art.h"
#include "gumps/decode/gump_bitmap.h"
#include "image/game_hue.h"

namespace tarvelin {

namespace {

// The skin hue as the game applies it to a body, or nothing for hue 0.
std::optional<GameHue> SkinHue(const HueTable& hues, std::int32_t skin_hue) {
  if (skin_hue == 0) return std::nullopt;
  const std::string hue = "Skin hue " + std::to_string(skin_hue);
  if (!hues.HuesLoaded()) throw Error(hue + " needs the hue file hues.mul, which is not loaded");
  if (skin_hue < 1 || skin_hue > hues.HueCount()) {
    throw Error(hue + " is not in the hue file; it holds " + std::to_string(hues.HueCount()) +
                " hues");
  }
  return MakeGameHue(hues, skin_hue, GameHueRule::kPartial);
}

}  // namespace

ClientBodies ClientBodies::Read(const std::string& folder) {
  const GumpArt art = GumpArt::OpenFolder(folder);
  std::vector<GumpWords> gumps;
  for (const std::int32_t id : kBodyGumpIds) gumps.push_back(art.ReadGumpWords(id));
  return ClientBodies(folder, std::move(gumps));
}

std::vector<TBitmap32> ClientBodies::Bitmaps(const HueTable& hues, std::int32_t skin_hue) const {
  const std::optional<GameHue> hue = SkinHue(hues, skin_hue);
  std::vector<TBitmap32> bodies;
  for (const GumpWords& gump : gumps_) {
    TBitmap32 body = GumpBitmap(gump, hue ? &*hue : nullptr);
    // A transparent pixel is the word 0, so this leaves it opaque black.
    MakeOpaque(body);
    bodies.push_back(std::move(body));
  }
  return bodies;
}

}  // namespace tarvelin

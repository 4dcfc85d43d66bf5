// SPDX-License-Identifier: MIT
#include "preview/client_bodies.h"

#include <algorithm>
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
  // Returns before the table is looked at, so bodies without a skin hue need no hue file.
  if (skin_hue == 0) return std::nullopt;
  const std::string hue = "Skin hue " + std::to_string(skin_hue);
  // Tested before the range, so that a missing hue file gets its own message instead of one about
  // a count of hues.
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
  std::vector<std::optional<GumpWords>> gumps;
  // Adds one entry per id, empty where the gump is missing, so that an index into gumps_ is always
  // the body choice.
  for (const std::int32_t id : kBodyGumpIds) {
    gumps.push_back(art.HasGump(id) ? std::optional(art.ReadGumpWords(id)) : std::nullopt);
  }
  if (std::none_of(gumps.begin(), gumps.end(), [](const auto& gump) { return gump.has_value(); })) {
    // The ids are written out here, so a change to kBodyGumpIds has to be repeated in this text.
    throw Error("The gump art file \"" + art.ArtPath() +
                "\" holds no body gump: none of 12, 13, 14, 15, 666 and 665");
  }
  return ClientBodies(folder, art.ArtPath(), std::move(gumps));
}

void ClientBodies::RequireBody(int body) const {
  // HasBody uses a checked index, so a body outside 0..5 raises std::out_of_range, not this error.
  if (!HasBody(body)) {
    throw Error("The gump art file \"" + art_file_ + "\" holds no gump " +
                std::to_string(kBodyGumpIds.at(body)));
  }
}

std::vector<TBitmap32> ClientBodies::Bitmaps(const HueTable& hues, std::int32_t skin_hue,
                                             const std::vector<TBitmap32>& built_in) const {
  // Made once, ahead of the loop, so a bad skin hue raises before any bitmap is built, even if no
  // gump would use it. The loop passes its address on.
  const std::optional<GameHue> hue = SkinHue(hues, skin_hue);
  std::vector<TBitmap32> bodies;
  for (std::size_t i = 0; i < gumps_.size(); ++i) {
    if (!gumps_[i]) {
      // The entry is filled even without a gump, which keeps the result in step with the body
      // choices.
      bodies.push_back(i < built_in.size() ? built_in[i] : TBitmap32());
      continue;
    }
    TBitmap32 body = GumpBitmap(*gumps_[i], hue ? &*hue : nullptr);
    // A transparent pixel is the word 0, so this leaves it opaque black.
    MakeOpaque(body);
    bodies.push_back(std::move(body));
  }
  return bodies;
}

}  // namespace tarvelin

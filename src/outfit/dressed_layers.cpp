// SPDX-License-Identifier: MIT
#include "outfit/dressed_layers.h"

#include <optional>

#include "base/error.h"
#include "image/game_hue.h"
#include "outfit/outfit_plan.h"
#include "preview/view_geometry.h"

namespace tarvelin {

namespace {

using Kind = OutfitWarning::Kind;

// The worn item's hue as the game applies it, or nothing for none or one the
// table lacks (with a warning).
std::optional<GameHue> ItemHue(const DrawnPiece& piece, const HueTable& hues,
                               std::vector<OutfitWarning>& warnings) {
  // Drops the two top bits, which are not part of the hue number: 0x8021 gives hue 33, and its bit
  // 0x8000 asks for the partial rule below.
  const std::int32_t n = piece.item.hue & 0x3FFF;
  if (n == 0) return std::nullopt;
  if (n > hues.HueCount()) {
    // The piece is still drawn, in its own colours, so this costs only the hue.
    warnings.push_back({Kind::kHue, piece.item.tile,
                        "Tile " + TileIdText(piece.item.tile) + " is drawn without its hue " +
                            std::to_string(n) + ", which is not in the hue file"});
    return std::nullopt;
  }
  const bool partial = piece.record.PartialHue() || (piece.item.hue & 0x8000) != 0;
  return MakeGameHue(hues, n, partial ? GameHueRule::kPartial : GameHueRule::kFull);
}

// Draws gump at target's top-left corner, clipped; the word 0 stays transparent
// whatever the hues make of it.
void DrawGump(const GumpWords& gump, const GameHue* alias_hue, const GameHue* item_hue,
              TBitmap32& target) {
  const int width = std::min(gump.width, target.Width());
  const int height = std::min(gump.height, target.Height());
  for (int y = 0; y < height; ++y) {
    // Rows are gump.width words apart even when the drawn width is clipped, so the stride must not
    // use width.
    const ColorWord15* words = gump.words.data() + static_cast<std::size_t>(y) * gump.width;
    TColor32* row = target.ScanLine(y);
    for (int x = 0; x < width; ++x) {
      ColorWord15 word = words[x];
      if (word == 0) continue;
      // The order matters: the item's hue works on the word that the alias hue has already
      // changed.
      if (alias_hue) word = GameHuedWord(word, *alias_hue);
      if (item_hue) word = GameHuedWord(word, *item_hue);
      row[x] = GameColour32(word);
    }
  }
}

// Paints the pieces in the order given, so a later one covers an earlier one where both have
// pixels. A gump that raises Error becomes a warning and the remaining pieces are still drawn;
// other exceptions pass through.
void DrawPieces(const ClientWardrobe& wardrobe, const std::vector<DrawnPiece>& pieces,
                const HueTable& hues, TBitmap32& target, std::vector<OutfitWarning>& warnings) {
  for (const DrawnPiece& piece : pieces) {
    GumpWords gump;
    try {
      // The piece must carry a chosen gump, as the optional is read directly.
      gump = wardrobe.Gump(*piece.choice.gump);
    } catch (const Error& error) {
      warnings.push_back(
          {Kind::kNotDrawn, piece.item.tile,
           "Tile " + TileIdText(piece.item.tile) + " is not drawn: " + error.what()});
      continue;
    }
    std::optional<GameHue> alias_hue;
    if (piece.choice.alias_hue != 0) {
      alias_hue = MakeGameHue(hues, piece.choice.alias_hue, GameHueRule::kFull);
    }
    const std::optional<GameHue> item_hue = ItemHue(piece, hues, warnings);
    DrawGump(gump, alias_hue ? &*alias_hue : nullptr, item_hue ? &*item_hue : nullptr, target);
  }
}

}  // namespace

DressedLayers DressLayers(const ClientWardrobe& wardrobe, const Outfit& outfit,
                          const HueTable& hues) {
  // Comes before the bitmaps are made and indexed, so that a body the folder lacks raises its own
  // error and not the range error of at() below.
  wardrobe.Bodies().RequireBody(outfit.body);
  const std::vector<TBitmap32> bodies = wardrobe.Bodies().Bitmaps(hues, outfit.skin_hue, {});
  OutfitPlan plan = PlanOutfit(wardrobe, outfit);
  DressedLayers layers;
  layers.under.SetSize(kViewWidth, kViewHeight);
  layers.under.Clear(kOpaqueBlack);
  layers.under.Draw(0, 0, bodies.at(static_cast<std::size_t>(outfit.body)));
  layers.over.SetSize(kViewWidth, kViewHeight);
  // Cleared to alpha 0, unlike the opaque layer below, because ComposeDressedPreview copies only
  // the pixels whose alpha is not 0.
  layers.over.Clear(0);
  // Both calls append to the plan's own warnings, so those are moved out only after the second
  // one; warnings from planning come first, then those of the lower pieces, then those of the
  // upper.
  DrawPieces(wardrobe, plan.below, hues, layers.under, plan.warnings);
  DrawPieces(wardrobe, plan.above, hues, layers.over, plan.warnings);
  layers.item_hidden = plan.item_hidden;
  layers.warnings = std::move(plan.warnings);
  return layers;
}

}  // namespace tarvelin

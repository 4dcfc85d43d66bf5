// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "colour/colour32.h"
#include "colour/hue_table.h"
#include "image/bitmap32.h"
#include "image/game_hue.h"

namespace tarvelin {

// What a game picture is made from: which loaded image (a count its owner
// raises for each new one), the hue number when one is chosen, and the rule.
struct GamePictureSource {
  std::uint64_t loaded_count = 0;
  std::optional<std::int32_t> hue_number;
  GameHueRule rule = GameHueRule::kPartial;
  bool operator==(const GamePictureSource&) const = default;
};

// The item as the game draws it, for the preview: the game picture of the
// loaded image and an overlay of the pixels where it differs from the shown
// image. Each is kept and made again only when what it is made from changes,
// so that a repaint or a switch of the view costs no pass over the pixels.
class GamePreview {
 public:
  // The game picture (PrepareGameImage) of loaded, hued with hue number
  // source.hue_number of hues under source.rule, or unhued when there is none,
  // with the drawing properties of drawn_as (draw mode, opacity, outer colour).
  // The pixels are made again only when source differs from the last call's;
  // the caller keeps loaded_count in step with loaded. The reference stays
  // valid until the next call.
  const TBitmap32& Picture(const TBitmap32& loaded, const TBitmap32& drawn_as, const HueTable& hues,
                           const GamePictureSource& source);

  // An image of the last Picture's size: colour where that picture differs from
  // shown (MarkGameDifferences), 0 elsewhere, drawn as dmTransparent with
  // OuterColor 0 so that only the marks show. Empty when shown is of another
  // size. Made again only when the picture, shown_count (a count the caller
  // raises for each new shown image) or colour changed. colour must not be 0.
  const TBitmap32& Marks(const TBitmap32& shown, std::uint64_t shown_count, TColor32 colour);

  // The number of pixels the last Marks marked.
  std::size_t MarkedCount() const { return marked_count_; }

 private:
  struct MarksSource {
    std::uint64_t picture_count = 0;
    std::uint64_t shown_count = 0;
    TColor32 colour = 0;
    bool operator==(const MarksSource&) const = default;
  };

  TBitmap32 picture_;
  std::optional<GamePictureSource> picture_source_;
  std::uint64_t picture_count_ = 0;  // raised at each new picture
  std::vector<std::uint8_t> marked_;
  TBitmap32 marks_;
  std::optional<MarksSource> marks_source_;
  std::size_t marked_count_ = 0;
};

}  // namespace tarvelin

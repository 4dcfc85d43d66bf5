// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "colour/colour32.h"
#include "colour/hue_table.h"
#include "image/bitmap32.h"
#include "image/game_hue.h"
#include "preview/view_geometry.h"

namespace tarvelin {

// What a game picture is made from: which loaded image (a count its owner
// raises for each new one), the hue number when one is chosen, and the rule.
struct GamePictureSource {
  std::uint64_t loaded_count = 0;
  std::optional<std::int32_t> hue_number;
  GameHueRule rule = GameHueRule::kPartial;
  bool operator==(const GamePictureSource&) const = default;
};

// A marked pixel of colour c: each channel moved by half its range, so that the
// mark stands 128 apart from c on any colour (an inverse leaves a mid grey as it
// is); alpha is kept.
constexpr TColor32 MarkedColour(TColor32 c) { return c ^ 0x00808080u; }

// The part of an image of width x height, drawn into rect of a view of
// view_width x view_height, that lands inside the view, in image pixels: all of
// the image when rect scales it, and an empty rectangle when none of it shows.
TRect VisiblePart(int width, int height, const TRect& rect, int view_width, int view_height);

// The item as the game draws it, for the preview: the game picture of the part
// of the loaded image that the view shows, and the marks of the pixels where it
// differs from the shown image. Only that part is made, and only when what it
// is made from changes, so that on a large item a repaint, a switch of the view
// or a hue change costs no more than the view's own pixels.
class GamePreview {
 public:
  // Makes the game picture (PrepareGameImage) of the part of loaded that rect
  // shows in picture (VisiblePart), hued with hue number source.hue_number of
  // hues under source.rule, or unhued when there is none, unless it was made of
  // the same source and part last time; the caller keeps loaded_count in step
  // with loaded.
  void Update(const TBitmap32& loaded, const TRect& rect, const TBitmap32& picture,
              const HueTable& hues, const GamePictureSource& source);

  // Draws the game picture of the last Update into picture where loaded lies at
  // rect, in the draw mode, opacity and outer colour of drawn_as (DrawItemLayer).
  void DrawPicture(TBitmap32& picture, const TBitmap32& drawn_as);

  // Marks over picture the pixels of the last Update's part whose game picture
  // differs from shown's (MarkGameDifferences): each takes MarkedColour of what
  // picture shows there, and every other pixel stays as it is. Nothing when
  // shown is not of loaded's size. Which pixels differ is worked out again only
  // when the picture or shown_count (a count the caller raises for each new
  // shown image) changed.
  void DrawMarks(TBitmap32& picture, const TBitmap32& shown, std::uint64_t shown_count);

 private:
  struct MarksSource {
    std::uint64_t picture_count = 0;
    std::uint64_t shown_count = 0;
    bool operator==(const MarksSource&) const = default;
  };

  // The game picture of part of the loaded image, drawn into target.
  TBitmap32 picture_;
  TRect part_;
  TRect target_;
  int loaded_width_ = 0;
  int loaded_height_ = 0;
  std::optional<GamePictureSource> source_;
  std::uint64_t picture_count_ = 0;  // raised at each new picture

  std::vector<std::uint8_t> marked_;  // empty when nothing can be marked
  std::optional<MarksSource> marks_source_;
};

}  // namespace tarvelin

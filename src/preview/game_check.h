// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "image/bitmap32.h"
#include "image/shown_image.h"

namespace tarvelin {

// A pixel of the item: column x, row y.
struct PixelPoint {
  int x = 0;
  int y = 0;
  bool operator==(const PixelPoint&) const = default;
};

// How many examples a finding keeps.
inline constexpr std::size_t kMaxFindingExamples = 3;

// One kind of difference: how many pixels (or groups) show it, and the first
// few of them in row order.
struct GameFinding {
  std::int64_t count = 0;
  std::vector<PixelPoint> examples;
};

// What the game will draw differently from the preview of a fresh load of an
// item (Blend mode, full opacity, "Partial hue" ticked when a hue is given). The
// game sees the item as the export gives it (ExportedColour) and hues it by its
// own partial rule. The pixel findings do not overlap.
struct GameCheck {
  // Drawn in the preview but transparent in the game, the preview's hue aside:
  // faint pixels whose colour over black reduces to the word 0.
  GameFinding vanishing;
  // Drawn by the game and grey on five bits but not on eight: the game's
  // partial hue recolours them, the preview's does not.
  GameFinding grey_on_five_bits;
  // With a hue: greys that the preview hues (opaque) but the game leaves out,
  // since they are keyed out or of alpha 0 or too faint.
  GameFinding hued_only_in_preview;
  // Groups of different colours that reduce to one 15-bit word, counted once
  // per word among the pixels the game draws (without those the preview hues:
  // it merges them too). Examples: for each of the first groups, its first
  // pixel of another colour; merged_with holds the group's first pixel.
  GameFinding merged_colours;
  std::vector<PixelPoint> merged_with;
  // Pixels the game would draw that lie outside the export's 260 x 237 frame at
  // offset 0, 0, and so never reach the game.
  GameFinding outside_frame;
  // No pixel is left after key-out (alpha 0 everywhere, or no pixels at all).
  bool entirely_transparent = false;

  bool Clean() const;
};

// Checks loaded, the item as read, against the preview with hue when given.
GameCheck CheckGameView(const TBitmap32& loaded, const PartialHue* hue);

}  // namespace tarvelin

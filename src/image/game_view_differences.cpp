// SPDX-License-Identifier: MIT
#include "image/game_view_differences.h"

#include <stdexcept>

#include "base/cpu_dispatch.h"
#include "image/game_view.h"

namespace tarvelin {

namespace {

bool FarApart(std::uint8_t a, std::uint8_t b) {
  return (a > b ? a - b : b - a) > kGameRoundingSlack;
}

// Branch-free, and cloned for AVX2, so that the pass runs as vector code.
TARVELIN_AVX2_CLONES std::size_t MarkAll(const TColor32* __restrict game,
                                         const TColor32* __restrict shown,
                                         std::uint8_t* __restrict marks, std::size_t count) {
  std::size_t marked = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const bool game_drawn = AlphaOf(game[i]) != 0;
    const bool shown_drawn = AlphaOf(shown[i]) != 0;
    // The shown pixel's alpha is final (key-out and hue are done): weigh it
    // as it is, not through ExportedColour, which would key it out again.
    const TColor32 seen = OverBlack(shown[i]);
    const bool far = FarApart(RedOf(game[i]), RedOf(seen)) |
                     FarApart(GreenOf(game[i]), GreenOf(seen)) |
                     FarApart(BlueOf(game[i]), BlueOf(seen));
    marks[i] = (game_drawn != shown_drawn) | (game_drawn & shown_drawn & far);
    marked += marks[i];
  }
  return marked;
}

}  // namespace

std::size_t MarkGameDifferences(const TBitmap32& game, const TBitmap32& shown,
                                std::vector<std::uint8_t>& marks) {
  if (game.Width() != shown.Width() || game.Height() != shown.Height()) {
    throw std::invalid_argument("MarkGameDifferences: the images differ in size");
  }
  marks.resize(game.PixelCount());
  return MarkAll(game.Bits(), shown.Bits(), marks.data(), marks.size());
}

}  // namespace tarvelin

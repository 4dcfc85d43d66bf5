// SPDX-License-Identifier: MIT
#include "image/game_view_differences.h"

#include <stdexcept>

#include "image/game_view.h"

namespace tarvelin {

namespace {

bool FarApart(std::uint8_t a, std::uint8_t b) {
  return (a > b ? a - b : b - a) > kGameRoundingSlack;
}

bool Differs(TColor32 game, TColor32 shown) {
  const bool game_drawn = AlphaOf(game) != 0;
  const bool shown_drawn = AlphaOf(shown) != 0;
  if (game_drawn != shown_drawn) return true;
  if (!game_drawn) return false;
  // The shown pixel's alpha is final (key-out and hue are done): weigh it
  // as it is, not through ExportedColor, which would key it out again.
  const TColor32 seen = OverBlack(shown);
  return FarApart(RedOf(game), RedOf(seen)) || FarApart(GreenOf(game), GreenOf(seen)) ||
         FarApart(BlueOf(game), BlueOf(seen));
}

}  // namespace

std::size_t MarkGameDifferences(const TBitmap32& game, const TBitmap32& shown,
                                std::vector<std::uint8_t>& marks) {
  if (game.Width() != shown.Width() || game.Height() != shown.Height()) {
    throw std::invalid_argument("MarkGameDifferences: the images differ in size");
  }
  marks.resize(game.PixelCount());
  std::size_t marked = 0;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    marks[i] = Differs(game.Bits()[i], shown.Bits()[i]);
    marked += marks[i];
  }
  return marked;
}

}  // namespace tarvelin

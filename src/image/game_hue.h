// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

#include "colour/colour_word.h"
#include "colour/hue_table.h"

namespace tarvelin {

// A hue as the game applies it to 15-bit art. The default is no hue.
struct GameHue {
  std::int32_t number = 0;  // 0: no hue, the art keeps its colours
  bool full = false;        // every pixel takes a shade, not only the grey ones
  std::array<ColorWord15, 32> shades{};
};

// Hue n of table as a partial hue, or a full one when full is set. n = 0 is no
// hue; the shades of a hue that the table has no entry for are word 0.
GameHue MakeGameHue(const HueTable& table, std::int32_t n, bool full);

// The colour the game shows for the art word `word` under hue. Partial: a grey
// word (its three 5-bit channels equal) with red r takes shade r, others keep
// their colour. Full: every word takes shade r of its 5-bit red r. Whether the
// pixel is transparent is the caller's to keep: a hue never changes that.
constexpr ColorWord15 HueGameWord(ColorWord15 word, const GameHue& hue) {
  if (hue.number == 0) return word;
  const unsigned red = (word >> 10) & 31;
  if (!hue.full && (red != ((word >> 5) & 31u) || red != (word & 31u))) return word;
  return hue.shades[red];
}

}  // namespace tarvelin

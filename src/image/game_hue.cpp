// SPDX-License-Identifier: MIT
#include "image/game_hue.h"

namespace tarvelin {

// Copies the 32 shades of hue n from the table; hue 0 needs none, as HueGameWord skips them.
GameHue MakeGameHue(const HueTable& table, std::int32_t n, bool full) {
  GameHue hue{.number = n, .full = full};
  if (n == 0) return hue;
  for (int i = 0; i < 32; ++i) hue.shades[i] = table.HueColor(n, i);
  return hue;
}

}  // namespace tarvelin

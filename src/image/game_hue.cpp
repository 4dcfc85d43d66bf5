// SPDX-License-Identifier: MIT
#include "image/game_hue.h"

#include "image/partial_hue.h"

namespace tarvelin {

GameHue MakeGameHue(const HueTable& table, std::int32_t n, GameHueRule rule) {
  return {HueShadeWords(table, n), rule};
}

}  // namespace tarvelin

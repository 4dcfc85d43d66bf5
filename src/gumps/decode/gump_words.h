// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "colour/colour_word.h"

namespace tarvelin {

// A gump as the client stores it: width x height colour words, row after row
// from the top; the word 0 is a transparent pixel.
struct GumpWords {
  int width = 0;
  int height = 0;
  std::vector<ColorWord15> words;
};

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include "gumps/decode/gump_words.h"
#include "image/bitmap32.h"
#include "image/game_hue.h"

namespace tarvelin {

// The pixels the game draws for words under hue when one is given: word 0
// transparent (pixel 0), every other word opaque in its (hued) colour widened
// as GameColour32 does.
class GumpPixels {
 public:
  explicit GumpPixels(const GameHue* hue);

  TColor32 operator()(ColorWord15 word) const {
    if (word == 0) return 0;
    return shown_[hue_ ? GameHuedWord(word, *hue_) : word & 0x7FFF];
  }

 private:
  const TColor32* shown_;  // every colour word (bit 15 clear) as GameColour32 shows it
  const GameHue* hue_;
};

// The gump as the game draws it, under hue when one is given: GumpPixels of
// each word (GumpPixels). Raises as TBitmap32::SetSize.
TBitmap32 GumpBitmap(const GumpWords& gump, const GameHue* hue = nullptr);

}  // namespace tarvelin

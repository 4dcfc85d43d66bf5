// SPDX-License-Identifier: MIT
#pragma once

#include "gumps/gump_words.h"
#include "image/bitmap32.h"
#include "image/game_hue.h"

namespace tarvelin {

// The pixel the game draws for word under hue when one is given: word 0
// transparent (pixel 0), every other word opaque in its (hued) colour widened
// as GameColour32 does.
TColor32 GumpPixel(ColorWord15 word, const GameHue* hue);

// The gump as the game draws it, under hue when one is given: GumpPixel of
// each word. Raises as TBitmap32::SetSize.
TBitmap32 GumpBitmap(const GumpWords& gump, const GameHue* hue = nullptr);

}  // namespace tarvelin

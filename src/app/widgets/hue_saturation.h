// SPDX-License-Identifier: MIT
#pragma once

#include "colour/colour32.h"

namespace tarvelin {

// A colour of the HSL model at lightness one half; both parts in 0..1.
struct HueSaturation {
  double hue = 0;  // 0 red, 1/3 green, 2/3 blue; 1 is red again
  double saturation = 0;
};

// The opaque colour of hue_saturation at lightness one half, each channel rounded.
TColor32 HueSaturationColour(HueSaturation hue_saturation);

// The hue and saturation of colour's red, green and blue in the HSL model
// (0 and 0 for greys).
HueSaturation HueSaturationOf(TColor32 colour);

}  // namespace tarvelin

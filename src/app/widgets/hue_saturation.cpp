// SPDX-License-Identifier: MIT
#include "app/widgets/hue_saturation.h"

#include <algorithm>
#include <cmath>

namespace tarvelin {

namespace {

// Converts between 32-bit colours and HSL hue and saturation. Forward, the hue picks one of six
// sectors, which gives one channel the chroma and another the second value, and a common base is
// added to all three. Backward, the largest channel tells which third of the colour circle the hue
// lies around.
std::uint8_t Channel(double value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

}  // namespace

TColor32 HueSaturationColour(HueSaturation hs) {
  // At lightness one half the chroma is the saturation itself.
  const double chroma = hs.saturation;
  // Subtracting the floor makes hue 1 equal to 0. Hue 0.25 at full saturation gives sector 1.5 and
  // second 0.5, hence red 128, green 255, blue 0.
  const double sector = (hs.hue - std::floor(hs.hue)) * 6;
  const double second = chroma * (1 - std::abs(std::fmod(sector, 2.0) - 1));
  const double base = 0.5 - chroma / 2;
  double r = 0, g = 0, b = 0;
  switch (static_cast<int>(sector)) {
    case 0:
      r = chroma, g = second;
      break;
    case 1:
      r = second, g = chroma;
      break;
    case 2:
      g = chroma, b = second;
      break;
    case 3:
      g = second, b = chroma;
      break;
    case 4:
      r = second, b = chroma;
      break;
    default:
      r = chroma, b = second;
      break;
  }
  return Color32(Channel(r + base), Channel(g + base), Channel(b + base), 255);
}

HueSaturation HueSaturationOf(TColor32 colour) {
  const double r = RedOf(colour) / 255.0;
  const double g = GreenOf(colour) / 255.0;
  const double b = BlueOf(colour) / 255.0;
  const double high = std::max({r, g, b});
  const double low = std::min({r, g, b});
  const double spread = high - low;
  if (spread == 0) return {};
  const double lightness = (high + low) / 2;
  const double saturation = lightness > 0.5 ? spread / (2 - high - low) : spread / (high + low);
  double hue;
  if (high == r) {
    hue = (g - b) / spread;
  } else if (high == g) {
    hue = (b - r) / spread + 2;
  } else {
    hue = (r - g) / spread + 4;
  }
  hue /= 6;
  // Red highest with more blue than green gives a negative hue: magenta (255, 0, 255) gives -1/6,
  // which becomes 5/6.
  if (hue < 0) hue += 1;
  return {hue, saturation};
}

}  // namespace tarvelin

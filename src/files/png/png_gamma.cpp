// SPDX-License-Identifier: MIT
#include "files/png/png_gamma.h"

#include <cmath>

namespace tarvelin {

PngGammaTable MakeGammaTable(std::uint32_t g) {
  PngGammaTable table;
  const double exponent = g == 0 ? 1.0 : 100000.0 / (2.2 * g);
  for (int v = 0; v < 256; ++v) {
    // nearbyint rounds in the default mode, to nearest with ties to even.
    const double mapped = g == 0 ? v : std::nearbyint(255.0 * std::pow(v / 255.0, exponent));
    table[v] = static_cast<std::uint8_t>(mapped);
  }
  return table;
}

}  // namespace tarvelin

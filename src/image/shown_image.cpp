// SPDX-License-Identifier: MIT
#include "image/shown_image.h"

#include <array>

#include "base/cpu_dispatch.h"
#include "image/key_out.h"
#include "image/partial_hue.h"

namespace tarvelin {

namespace {

TARVELIN_AVX2_CLONES void CopyKeyedOut(const TColor32* __restrict from, TColor32* __restrict to,
                                       std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) to[i] = KeyedOut(from[i]);
}

// Key-out only changes alpha and the hue looks only at red, green and blue, so a
// grey pixel takes its shade whether or not it was keyed out first.
// Cloned for AVX2, whose gather turns the shade lookup into vector code.
TARVELIN_AVX2_CLONES void CopyKeyedOutAndHued(const TColor32* __restrict from,
                                              TColor32* __restrict to, std::size_t count,
                                              const std::array<TColor32, 32> shades) {
  for (std::size_t i = 0; i < count; ++i) {
    const TColor32 p = from[i];
    const TColor32 r = (p >> 16) & 0xFF;
    const TColor32 g = (p >> 8) & 0xFF;
    const TColor32 b = p & 0xFF;
    const bool grey = (r != 0) & (r == g) & (r == b);
    const TColor32 shade = shades[r >> 3];
    const TColor32 keyed = KeyedOut(p);
    to[i] = grey ? shade : keyed;
  }
}

}  // namespace

void PrepareShownImage(const TBitmap32& loaded, TBitmap32& shown, const PartialHue* partial_hue) {
  shown.SetShapeOf(loaded);
  if (partial_hue == nullptr) {
    CopyKeyedOut(loaded.Bits(), shown.Bits(), loaded.PixelCount());
  } else {
    CopyKeyedOutAndHued(loaded.Bits(), shown.Bits(), loaded.PixelCount(),
                        HueShades(partial_hue->table, partial_hue->hue_number));
  }
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "image/shown_image.h"

#include <array>

#include "image/key_out.h"
#include "image/partial_hue.h"

namespace tarvelin {

namespace {

void CopyKeyedOut(const TColor32* from, TColor32* to, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const TColor32 p = from[i];
    to[i] = IsExtremeColor(p) ? (p & kRgbMask) : p;
  }
}

// Key-out only changes alpha and the hue looks only at red, green and blue, so a
// grey pixel takes its shade whether or not it was keyed out first.
void CopyKeyedOutAndHued(const TColor32* from, TColor32* to, std::size_t count,
                         const std::array<TColor32, 32>& shades) {
  for (std::size_t i = 0; i < count; ++i) {
    const TColor32 p = from[i];
    const TColor32 r = (p >> 16) & 0xFF;
    const bool grey = r != 0 && r == ((p >> 8) & 0xFF) && r == (p & 0xFF);
    if (grey) {
      to[i] = shades[r >> 3];
    } else {
      to[i] = IsExtremeColor(p) ? (p & kRgbMask) : p;
    }
  }
}

}  // namespace

void PrepareShownImage(const TBitmap32& loaded, TBitmap32& shown, const PartialHue* partial_hue) {
  shown.SetSize(loaded.Width(), loaded.Height());
  shown.DrawMode = loaded.DrawMode;
  shown.MasterAlpha = loaded.MasterAlpha;
  shown.OuterColor = loaded.OuterColor;
  if (partial_hue == nullptr) {
    CopyKeyedOut(loaded.Bits(), shown.Bits(), loaded.PixelCount());
  } else {
    CopyKeyedOutAndHued(loaded.Bits(), shown.Bits(), loaded.PixelCount(),
                        HueShades(partial_hue->table, partial_hue->hue_number));
  }
}

}  // namespace tarvelin

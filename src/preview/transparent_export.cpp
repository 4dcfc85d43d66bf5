// SPDX-License-Identifier: MIT
#include "preview/transparent_export.h"

#include <algorithm>

#include "preview/view_geometry.h"

namespace tarvelin {

// Copies a layer's visible pixels into a cleared frame of body size, turning each pixel's drawing
// weight into its alpha. A hidden layer or an empty image gives the cleared frame.
TBitmap32 CaptureExportOverTransparent(const TBitmapLayer& layer) {
  TBitmap32 capture(kBodyWidth, kBodyHeight);
  capture.Clear(0);
  const TBitmap32& image = layer.Bitmap;
  if (!layer.Visible || image.Empty()) return capture;
  const bool blend = image.DrawMode == TDrawMode::dmBlend;
  const std::uint32_t master = image.MasterAlpha;
  // The item's offsets stay within a few hundred pixels, so these sums cannot overflow.
  const int left = std::max(layer.Location.Left, 0);
  const int right = std::min(layer.Location.Left + image.Width(), kBodyWidth);
  const int top = std::max(layer.Location.Top, 0);
  const int bottom = std::min(layer.Location.Top + image.Height(), kBodyHeight);
  for (int y = top; y < bottom; ++y) {
    // Clipping keeps this index inside the image: with Location.Top -5, top is 0 and the first row
    // read is 5.
    const TColor32* from = image.ScanLine(y - layer.Location.Top);
    TColor32* to = capture.ScanLine(y);
    for (int x = left; x < right; ++x) {
      const TColor32 f = from[x - layer.Location.Left];
      if (!blend) {
        if (f != image.OuterColor) to[x] = MakeOpaque(f);
        continue;
      }
      // Adding 127 rounds to the nearest weight: alpha 128 with master 128 gives 16511 / 255 = 64.
      // The result never exceeds 255, so it fits the alpha byte.
      const std::uint32_t w = (AlphaOf(f) * master + 127) / 255;
      if (w != 0) to[x] = (w << 24) | (f & kRgbMask);
    }
  }
  return capture;
}

}  // namespace tarvelin

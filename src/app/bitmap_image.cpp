// SPDX-License-Identifier: MIT
#include "app/bitmap_image.h"

namespace tarvelin {

QImage ToOpaqueImage(const TBitmap32& picture) {
  QImage image(picture.Width(), picture.Height(), QImage::Format_RGB32);
  for (int y = 0; y < picture.Height(); ++y) {
    const TColor32* from = picture.ScanLine(y);
    auto* to = reinterpret_cast<TColor32*>(image.scanLine(y));
    // Format_RGB32 wants 0xFF in the alpha byte; some of Qt's paths read it.
    for (int x = 0; x < picture.Width(); ++x) to[x] = MakeOpaque(from[x]);
  }
  return image;
}

TColor32 ToColor32(const QColor& colour) {
  return Color32(static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
                 static_cast<std::uint8_t>(colour.blue()), 255);
}

}  // namespace tarvelin

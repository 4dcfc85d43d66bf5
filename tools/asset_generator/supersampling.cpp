// SPDX-License-Identifier: MIT
#include "asset_generator/supersampling.h"

#include <algorithm>
#include <cmath>

namespace tarvelin {

namespace {

// Shrinks an oversized picture by averaging: each output pixel sums a square block of input
// samples and divides once at the end, so rounding happens a single time. Grey tone is summed as
// doubles and becomes a byte here, where 0.5 gives 128 and a tone above 1 is held at 255. Colour
// images are summed as integers per channel instead.
int ToByte(double value) { return std::clamp(static_cast<int>(std::lround(value * 255)), 0, 255); }

}  // namespace

QImage DownsampledGrey(const FloatField& tone, int factor) {
  // Integer division drops leftover columns and rows: width 10 at factor 4 gives 2 pixels, and the
  // last 2 columns are not read. The factor must be at least 1.
  QImage out(tone.width / factor, tone.height / factor, QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      double sum = 0;
      for (int dy = 0; dy < factor; ++dy) {
        for (int dx = 0; dx < factor; ++dx) sum += tone.At(x * factor + dx, y * factor + dy);
      }
      const int v = ToByte(sum / (factor * factor));
      row[x] = qRgb(v, v, v);
    }
  }
  return out;
}

QImage Downsampled(const QImage& image, int factor) {
  // Premultiplied samples average correctly across an edge.
  const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage out(source.width() / factor, source.height() / factor,
             QImage::Format_ARGB32_Premultiplied);
  const int n = factor * factor;
  for (int y = 0; y < out.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      int a = 0, r = 0, g = 0, b = 0;
      for (int dy = 0; dy < factor; ++dy) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y * factor + dy));
        for (int dx = 0; dx < factor; ++dx) {
          const QRgb p = in[x * factor + dx];
          a += qAlpha(p);
          r += qRed(p);
          g += qGreen(p);
          b += qBlue(p);
        }
      }
      // Adding n / 2 rounds to nearest: at factor 2 a sum of 11 gives 13 / 4 = 3, not 2. Equal
      // rounding in all four channels keeps colour from exceeding alpha, as premultiplied pixels
      // require.
      row[x] = qRgba((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n, (a + n / 2) / n);
    }
  }
  return out.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "preview/layer_drawing.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tarvelin {

namespace {

// B + (F - B) x w / 255 for each of red, green and blue, rounded to nearest; the
// picture's own alpha stays, since the composed picture is shown without it.
TColor32 BlendPixel(TColor32 f, TColor32 b, std::uint32_t w) {
  const std::uint32_t v = 255 - w;
  const std::uint32_t r = (RedOf(f) * w + RedOf(b) * v + 127) / 255;
  const std::uint32_t g = (GreenOf(f) * w + GreenOf(b) * v + 127) / 255;
  const std::uint32_t bl = (BlueOf(f) * w + BlueOf(b) * v + 127) / 255;
  return (b & 0xFF000000) | (r << 16) | (g << 8) | bl;
}

struct Span {
  int first;  // first view coordinate drawn
  int last;   // one past the last
};

// The view coordinates of [start, start + length) that lie inside [0, limit).
Span Clip(int start, int length, int limit) {
  const long long first = std::max<long long>(start, 0);
  const long long last = std::min<long long>(static_cast<long long>(start) + length, limit);
  return {static_cast<int>(first), static_cast<int>(std::max(first, last))};
}

// For each view coordinate in span, the image coordinate that nearest-neighbour
// scaling of image_length onto rect_length picks.
std::vector<int> SourceIndices(Span span, int rect_start, int rect_length, int image_length) {
  std::vector<int> indices(static_cast<std::size_t>(span.last - span.first));
  for (int v = span.first; v < span.last; ++v) {
    const long long offset = static_cast<long long>(v) - rect_start;
    indices[v - span.first] = static_cast<int>(offset * image_length / rect_length);
  }
  return indices;
}

}  // namespace

void DrawItemLayer(TBitmap32& picture, const TBitmap32& image, const TRect& rect) {
  if (image.Empty()) return;
  const long long rect_width = static_cast<long long>(rect.Right) - rect.Left;
  const long long rect_height = static_cast<long long>(rect.Bottom) - rect.Top;
  if (rect_width <= 0 || rect_height <= 0) return;
  const bool blend = image.DrawMode == TDrawMode::dmBlend;
  if (blend && image.MasterAlpha == 0) return;

  const Span xs = Clip(rect.Left, static_cast<int>(rect_width), picture.Width());
  const Span ys = Clip(rect.Top, static_cast<int>(rect_height), picture.Height());
  if (xs.first >= xs.last || ys.first >= ys.last) return;
  const std::vector<int> source_x =
      SourceIndices(xs, rect.Left, static_cast<int>(rect_width), image.Width());
  const std::vector<int> source_y =
      SourceIndices(ys, rect.Top, static_cast<int>(rect_height), image.Height());

  const std::uint32_t master = image.MasterAlpha;
  for (int y = ys.first; y < ys.last; ++y) {
    const TColor32* from = image.ScanLine(source_y[y - ys.first]);
    TColor32* to = picture.ScanLine(y);
    for (int x = xs.first; x < xs.last; ++x) {
      const TColor32 f = from[source_x[x - xs.first]];
      if (!blend) {
        if (f != image.OuterColor) to[x] = f;
        continue;
      }
      const std::uint32_t alpha = AlphaOf(f);
      if (alpha == 0) continue;
      const std::uint32_t w = (alpha * master + 127) / 255;
      to[x] = w == 255 ? (to[x] & 0xFF000000) | (f & kRgbMask) : BlendPixel(f, to[x], w);
    }
  }
}

}  // namespace tarvelin

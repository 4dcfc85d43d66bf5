// SPDX-License-Identifier: MIT
#include "preview/layer_drawing.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/cpu_dispatch.h"

namespace tarvelin {

namespace {

// x / 255 for x up to 65534 (the most a weighed sum here reaches is 65152),
// with shifts and adds, which vector code has and a division it lacks.
constexpr std::uint32_t DivideBy255(std::uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

constexpr bool DividesAsDivisionUpTo(std::uint32_t last) {
  for (std::uint32_t x = 0; x <= last; ++x) {
    if (DivideBy255(x) != x / 255) return false;
  }
  return true;
}
static_assert(DividesAsDivisionUpTo(255 * 255 + 127));

// B + (F - B) x w / 255 for each of red, green and blue, rounded to nearest; the
// picture's own alpha stays, since the composed picture is shown without it.
TColor32 BlendPixel(TColor32 f, TColor32 b, std::uint32_t w) {
  const std::uint32_t v = 255 - w;
  const std::uint32_t r = DivideBy255(RedOf(f) * w + RedOf(b) * v + 127);
  const std::uint32_t g = DivideBy255(GreenOf(f) * w + GreenOf(b) * v + 127);
  const std::uint32_t bl = DivideBy255(BlueOf(f) * w + BlueOf(b) * v + 127);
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

// Pixel f of an image of opacity master blended over b: weighed by f's alpha
// times master. A weight of 0 leaves b as it was and one of 255 gives it f's
// colour, so this needs no branch for either.
TColor32 BlendOver(TColor32 f, TColor32 b, std::uint32_t master) {
  return BlendPixel(f, b, DivideBy255(AlphaOf(f) * master + 127));
}

// BlendOver for count pixels of a run. Branch-free and cloned for AVX2, since
// item art mixes clear and solid pixels pixel by pixel and a mispredicted branch
// costs more than the work.
TARVELIN_AVX2_CLONES void BlendRun(const TColor32* __restrict from, TColor32* __restrict to,
                                   int count, std::uint32_t master) {
  for (int i = 0; i < count; ++i) to[i] = BlendOver(from[i], to[i], master);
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
  // An image drawn at its own width takes each row's pixels in a run.
  const bool unscaled = rect_width == image.Width();
  for (int y = ys.first; y < ys.last; ++y) {
    const TColor32* from = image.ScanLine(source_y[y - ys.first]);
    TColor32* to = picture.ScanLine(y);
    if (!blend) {
      for (int x = xs.first; x < xs.last; ++x) {
        const TColor32 f = from[source_x[x - xs.first]];
        if (f != image.OuterColor) to[x] = f;
      }
    } else if (unscaled) {
      BlendRun(from + (xs.first - rect.Left), to + xs.first, xs.last - xs.first, master);
    } else {
      for (int x = xs.first; x < xs.last; ++x)
        to[x] = BlendOver(from[source_x[x - xs.first]], to[x], master);
    }
  }
}

}  // namespace tarvelin

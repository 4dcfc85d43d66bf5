// SPDX-License-Identifier: MIT
#include "asset_generator/float_field.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvelin {

namespace {

// Turns image channels into planes of floats and filters them. Channel reads one byte of each
// pixel and scales it to 0..1. Blurred and DistanceInside each run a one-line helper over the rows
// and the columns, since a box blur and a squared distance can both be built one axis at a time.
// The helpers work in vectors owned by the caller, so that many lines share the same memory.
FloatField Channel(const QImage& image, int shift) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  FloatField field(argb.width(), argb.height());
  for (int y = 0; y < argb.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x) field.At(x, y) = ((row[x] >> shift) & 0xFF) / 255.0f;
  }
  return field;
}

// One box pass along a line of n values spaced by stride, edges clamped.
void BoxLine(float* line, int n, int stride, int radius, std::vector<float>& scratch) {
  scratch.resize(n);
  // The copy keeps the input intact, because the moving window subtracts old values that the loop
  // below has already overwritten in line. With 0, 3, 0 and radius 1 the sum stays 3 and each
  // output is 1.
  for (int i = 0; i < n; ++i) scratch[i] = line[i * stride];
  const float scale = 1.0f / (2 * radius + 1);
  float sum = 0.0f;
  for (int i = -radius; i <= radius; ++i) sum += scratch[std::clamp(i, 0, n - 1)];
  for (int i = 0; i < n; ++i) {
    line[i * stride] = sum * scale;
    sum += scratch[std::min(i + radius + 1, n - 1)] - scratch[std::max(i - radius, 0)];
  }
}

// The squared distance transform of one line (Felzenszwalb and Huttenlocher):
// the lower envelope of the parabolas rooted at each sample.
void DistanceLine(std::vector<float>& f, std::vector<float>& d, std::vector<int>& v,
                  std::vector<float>& z) {
  const int n = static_cast<int>(f.size());
  constexpr float kInf = std::numeric_limits<float>::infinity();
  int k = 0;
  v[0] = 0;
  // The bound of minus infinity stops the popping loop below at the first parabola, so k does not
  // drop under 0.
  z[0] = -kInf;
  z[1] = kInf;
  for (int q = 1; q < n; ++q) {
    auto meet = [&](int p) { return ((f[q] + q * q) - (f[p] + p * p)) / (2.0f * (q - p)); };
    float s = meet(v[k]);
    while (s <= z[k]) s = meet(v[--k]);
    ++k;
    v[k] = q;
    z[k] = s;
    z[k + 1] = kInf;
  }
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < q) ++k;
    const float dq = static_cast<float>(q - v[k]);
    d[q] = dq * dq + f[v[k]];
  }
}

}  // namespace

float FloatField::Clamped(int x, int y) const {
  return At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
}

FloatField AlphaOf(const QImage& image) { return Channel(image, 24); }

FloatField GreyOf(const QImage& image) { return Channel(image, 16); }

FloatField Blurred(const FloatField& field, int radius) {
  FloatField out = field;
  if (radius <= 0) return out;
  std::vector<float> scratch;
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < out.height; ++y) BoxLine(&out.At(0, y), out.width, 1, radius, scratch);
    for (int x = 0; x < out.width; ++x)
      BoxLine(&out.At(x, 0), out.height, out.width, radius, scratch);
  }
  return out;
}

FloatField DistanceInside(const FloatField& mask) {
  // Outside pixels are the roots; a large finite value stands for "no root yet"
  // so that the parabola intersections stay finite.
  const float far = static_cast<float>(mask.width * mask.width + mask.height * mask.height);
  FloatField squared(mask.width, mask.height);
  for (std::size_t i = 0; i < mask.values.size(); ++i) {
    squared.values[i] = mask.values[i] >= 0.5f ? far : 0.0f;
  }
  const int longest = std::max(mask.width, mask.height);
  // z needs one entry more than v, as z[k + 1] is written even when k is n - 1.
  std::vector<float> f(longest), d(longest), z(longest + 1);
  std::vector<int> v(longest);
  for (int x = 0; x < mask.width; ++x) {
    f.resize(mask.height);
    d.resize(mask.height);
    for (int y = 0; y < mask.height; ++y) f[y] = squared.At(x, y);
    DistanceLine(f, d, v, z);
    for (int y = 0; y < mask.height; ++y) squared.At(x, y) = d[y];
  }
  // The rows take the columns' squared results as their f, which adds the two axes; the square
  // root therefore waits until both passes are done.
  for (int y = 0; y < mask.height; ++y) {
    f.assign(&squared.At(0, y), &squared.At(0, y) + mask.width);
    d.resize(mask.width);
    DistanceLine(f, d, v, z);
    for (int x = 0; x < mask.width; ++x) squared.At(x, y) = d[x];
  }
  for (float& value : squared.values) value = std::sqrt(value);
  return squared;
}

}  // namespace tarvelin

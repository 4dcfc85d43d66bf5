// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <vector>

namespace tarvelin {

// A grey-scale plane of floats, row after row from the top: the working form of
// masks, heights and tones while a picture is built at high resolution.
struct FloatField {
  FloatField() = default;
  FloatField(int w, int h, float fill = 0.0f) : width(w), height(h), values(w * h, fill) {}

  float& At(int x, int y) { return values[y * width + x]; }
  float At(int x, int y) const { return values[y * width + x]; }
  // The value at (x, y) with the coordinates clamped to the plane.
  float Clamped(int x, int y) const;

  int width = 0;
  int height = 0;
  std::vector<float> values;
};

// The alpha channel of image as coverage 0..1.
FloatField AlphaOf(const QImage& image);

// The grey level of image (its red channel, 0..1), ignoring alpha.
FloatField GreyOf(const QImage& image);

// Three passes of a box blur of the given radius: close to a Gaussian of
// standard deviation radius, at a cost independent of it.
FloatField Blurred(const FloatField& field, int radius);

// For every pixel whose coverage is at least one half, the Euclidean distance in
// pixels to the nearest pixel outside; 0 outside.
FloatField DistanceInside(const FloatField& mask);

}  // namespace tarvelin

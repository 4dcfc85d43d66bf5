// SPDX-License-Identifier: MIT
#include "asset_generator/figure_skeleton.h"

#include <cmath>
#include <numbers>

namespace tarvelin {

namespace {

// Where the crotch lies, in heads, on a figure of seven and a half heads.
constexpr double kCrotch = 3.95;
// The proportions that the landmark tables are written for; with this many heads the leg stretch
// in Y is exactly 1.
constexpr double kStandardHeads = 7.5;

}  // namespace

// Stores a reference, so the shape must outlive the Figure. heads must not be 0.
Figure::Figure(const BodyShape& shape)
    : shape_(shape), head_((shape.soles - shape.crown) / shape.heads) {}

double Figure::Y(double y) const {
  // Maps the standard sole height to the figure's own: with 8 heads, 7.5 becomes 3.95 + 3.55 *
  // 4.05 / 3.55 = 8. Fewer than 7.5 heads shortens the legs.
  if (y > kCrotch) {
    y = kCrotch + (y - kCrotch) * (shape_.heads - kCrotch) / (kStandardHeads - kCrotch);
  }
  return shape_.crown + y * head_;
}

QPointF Figure::Body(double x, double y) const {
  return {kCentreX + x * head_ * shape_.build, Y(y)};
}

QPointF Figure::Face(double x, double y) const { return {kCentreX + x * head_, Y(y)}; }

LimbAxis ArmAxis(const Figure& figure, double side) {
  const BodyShape& s = figure.Shape();
  const QPointF shoulder = figure.Body(side * (s.female ? 0.7 : 0.78), 1.5);
  // The build moves the shoulder but not this length.
  const double length = figure.Px(3.35);
  const double angle = s.arm_angle_degrees * std::numbers::pi / 180;
  return {shoulder, shoulder + QPointF(side * std::sin(angle), std::cos(angle)) * length};
}

LimbAxis LegAxis(const Figure& figure, double side) {
  const BodyShape& s = figure.Shape();
  return {figure.Body(side * (s.female ? 0.38 : 0.35), 3.35), figure.Body(side * 0.46, 7.0)};
}

double ArmGirth(const Figure& figure) {
  const BodyShape& s = figure.Shape();
  return figure.Px(1) * (s.female ? 1.08 : 1.3) * s.build;
}

}  // namespace tarvelin

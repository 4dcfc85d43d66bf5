// SPDX-License-Identifier: MIT
#pragma once

#include <QPointF>

#include "asset_generator/body_shape.h"

namespace tarvelin {

// The centre line of the box that every figure keeps to (columns 41..138).
inline constexpr double kCentreX = 89.5;

// Maps figure coordinates in heads (x from the centre line, y down from the
// crown) to body-frame pixels, so that the figures and the sample items that
// are drawn to fit them share one set of landmarks.
class Figure {
 public:
  explicit Figure(const BodyShape& shape);

  const BodyShape& Shape() const { return shape_; }
  // The frame pixels of a length in heads.
  double Px(double heads) const { return heads * head_; }
  // The frame row of a height in heads; a figure of more than seven and a half
  // heads has the extra length in its legs.
  double Y(double y) const;
  // A point of the body; its offset from the centre is scaled by the build.
  QPointF Body(double x, double y) const;
  // A point of the head and face, which keep their width whatever the build.
  QPointF Face(double x, double y) const;

 private:
  const BodyShape& shape_;
  double head_;
};

// A straight limb axis; At(0) is its start, At(1) its end.
struct LimbAxis {
  QPointF start;
  QPointF end;
  QPointF At(double along) const { return start + (end - start) * along; }
};

// Fractions of the arm's length (shoulder joint to fingertips) and of the leg's
// (hip joint to ankle) at which the joints lie.
inline constexpr double kElbow = 0.43;
inline constexpr double kWrist = 0.77;
inline constexpr double kKnee = 0.56;

// The arm and leg on one side: side is +1 for the viewer's right, -1 for the left.
LimbAxis ArmAxis(const Figure& figure, double side);
LimbAxis LegAxis(const Figure& figure, double side);

// The frame pixels in which the arm's and the hand's half-widths are given:
// heads of a heroic build, since the paperdoll must read at small sizes.
double ArmGirth(const Figure& figure);

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <QPainterPath>
#include <QPointF>
#include <vector>

namespace tarvelin {

// A contour point; a sharp point is a corner (armpit, crotch, the tip of an
// ear) where the curve may turn abruptly instead of rounding through.
struct ContourPoint {
  QPointF at;
  bool sharp = false;
};

// A closed curve of cubic Bezier segments through every point (Catmull-Rom
// tangents), turning abruptly only at sharp points.
QPainterPath SmoothClosedPath(const std::vector<ContourPoint>& points);

// An open curve through the points, for strokes such as collarbones and folds.
QPainterPath SmoothOpenPath(const std::vector<QPointF>& points);

// A smooth oval through the four extremes of the ellipse of radii rx and ry.
QPainterPath Blob(QPointF centre, double rx, double ry);

// The right half of a figure's contour, listed from the top of the centre line
// down, made whole by its mirror image about the vertical line x = axis.
QPainterPath MirroredPath(const std::vector<ContourPoint>& right_half, double axis);

// A limb: one cross-section at every station along the axis from start to end,
// its outer and inner half-widths measured on either side of the axis; a station
// of no width is a tip. Outer is the side away from the body: the viewer's right
// when outer_is_right, for a limb on the right half of the picture.
struct LimbStation {
  double along;  // 0 at start, 1 at end
  double outer;
  double inner;
};
QPainterPath LimbPath(QPointF start, QPointF end, const std::vector<LimbStation>& stations,
                      bool outer_is_right);

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "asset_generator/smooth_path.h"

#include <cmath>
#include <cstddef>

namespace tarvelin {

namespace {

// The tangent at point i of the sequence, zero at a sharp point.
QPointF Tangent(const std::vector<ContourPoint>& points, std::size_t i, std::size_t prev,
                std::size_t next) {
  if (points[i].sharp) return {};
  return (points[next].at - points[prev].at) / 6.0;
}

}  // namespace

QPainterPath SmoothClosedPath(const std::vector<ContourPoint>& points) {
  QPainterPath path;
  const std::size_t n = points.size();
  if (n < 3) return path;
  path.moveTo(points[0].at);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    const QPointF t0 = Tangent(points, i, (i + n - 1) % n, j);
    const QPointF t1 = Tangent(points, j, i, (j + 1) % n);
    path.cubicTo(points[i].at + t0, points[j].at - t1, points[j].at);
  }
  path.closeSubpath();
  return path;
}

QPainterPath SmoothOpenPath(const std::vector<QPointF>& points) {
  QPainterPath path;
  const std::size_t n = points.size();
  if (n < 2) return path;
  path.moveTo(points[0]);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const QPointF t0 = (points[i + 1] - points[i == 0 ? 0 : i - 1]) / 6.0;
    const QPointF t1 = (points[i + 2 < n ? i + 2 : n - 1] - points[i]) / 6.0;
    path.cubicTo(points[i] + t0, points[i + 1] - t1, points[i + 1]);
  }
  return path;
}

QPainterPath Blob(QPointF centre, double rx, double ry) {
  return SmoothClosedPath({{centre + QPointF(0, -ry)},
                           {centre + QPointF(rx, 0)},
                           {centre + QPointF(0, ry)},
                           {centre + QPointF(-rx, 0)}});
}

QPainterPath MirroredPath(const std::vector<ContourPoint>& right_half, double axis) {
  std::vector<ContourPoint> whole = right_half;
  // The mirror runs back up the other side; points on the axis are not doubled.
  for (auto it = right_half.rbegin(); it != right_half.rend(); ++it) {
    if (std::abs(it->at.x() - axis) < 1e-6) continue;
    whole.push_back({QPointF(2 * axis - it->at.x(), it->at.y()), it->sharp});
  }
  return SmoothClosedPath(whole);
}

QPainterPath LimbPath(QPointF start, QPointF end, const std::vector<LimbStation>& stations,
                      bool outer_is_right) {
  const QPointF axis = end - start;
  const double length = std::hypot(axis.x(), axis.y());
  const QPointF unit = axis / length;
  // The normal that points to the viewer's right of a limb running downwards.
  const QPointF right(unit.y(), -unit.x());
  const QPointF outward = outer_is_right ? right : -right;
  std::vector<ContourPoint> contour;
  for (const auto& s : stations) {
    contour.push_back({start + axis * s.along + outward * s.outer});
  }
  // A station of no width is a tip (a fingertip, the top of a cap): one point.
  for (auto it = stations.rbegin(); it != stations.rend(); ++it) {
    if (it->outer == 0 && it->inner == 0) continue;
    contour.push_back({start + axis * it->along - outward * it->inner});
  }
  return SmoothClosedPath(contour);
}

}  // namespace tarvelin

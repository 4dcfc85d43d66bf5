// SPDX-License-Identifier: MIT
#include "asset_generator/app_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "asset_generator/smooth_path.h"
#include "asset_generator/supersampling.h"

namespace tarvelin {

namespace {

// Paints the icon in layers from back to front: the gradient ground, the metal hanger, the tunic
// over it, then trim, belt and buckle. Coordinates are in the 64-unit frame of the finished icon,
// while the canvas has kScale times as many pixels each way, 256 x 256, and is reduced at the end
// for smooth edges.
constexpr int kSize = 64;
constexpr int kScale = 4;

// Clockwise from the left of the neck and mirrored about x = 32: (27, 19) pairs with (37, 19), (5,
// 36) with (59, 36). Move points in pairs to keep it symmetric.
QPainterPath Tunic() {
  return SmoothClosedPath({{{27, 19}, true},
                           {{32, 26}, true},
                           {{37, 19}, true},
                           {{45, 21}},
                           {{53, 25}},
                           {{59, 36}, true},
                           {{50, 38}, true},
                           {{47, 33}, true},
                           {{48, 44}},
                           {{52, 58}, true},
                           {{32, 60}},
                           {{12, 58}, true},
                           {{16, 44}},
                           {{17, 33}, true},
                           {{14, 38}, true},
                           {{5, 36}, true},
                           {{11, 25}},
                           {{19, 21}}});
}

}  // namespace

QImage AppIcon() {
  QImage big(kSize * kScale, kSize * kScale, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&big);
  p.setRenderHint(QPainter::Antialiasing);
  // Scales pen widths as well: the 2.2 metal pen covers 8.8 canvas pixels.
  p.scale(kScale, kScale);

  QLinearGradient ground(0, 0, kSize, kSize);
  ground.setColorAt(0, QColor(70, 98, 138));
  ground.setColorAt(1, QColor(24, 36, 60));
  // A new QImage holds uninitialized pixels; this opaque fill covers them all.
  p.fillRect(QRectF(0, 0, kSize, kSize), ground);

  QPen metal(QColor(214, 220, 228), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(metal);
  p.setBrush(Qt::NoBrush);
  QPainterPath hook;
  hook.moveTo(32, 16);
  hook.lineTo(32, 11);
  hook.cubicTo(32, 8, 36.5, 8, 36.5, 5.5);
  hook.cubicTo(36.5, 2.5, 31, 1.8, 29.5, 4.8);
  p.drawPath(hook);
  // Drawn before the tunic, which paints over the arms, so the bar shows in the neck opening.
  p.drawPolyline(QPolygonF({QPointF(12, 24.5), QPointF(32, 15.5), QPointF(52, 24.5)}));

  QLinearGradient cloth(10, 18, 54, 60);
  cloth.setColorAt(0, QColor(226, 82, 62));
  cloth.setColorAt(0.55, QColor(168, 40, 34));
  cloth.setColorAt(1, QColor(96, 20, 22));
  p.setPen(QPen(QColor(60, 12, 14), 1.0));
  p.setBrush(cloth);
  p.drawPath(Tunic());

  // Gold trim at the neck and hem, and a belt with its buckle.
  const QColor gold(240, 196, 80);
  p.setPen(QPen(gold, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({QPointF(27.8, 20.2), QPointF(32, 25.4), QPointF(36.2, 20.2)}));
  // Follows the hem 1.8 units above it: 56.2 against 58 at the sides, 58.2 against 60 in the
  // middle.
  p.drawPath(SmoothOpenPath({{13, 56.2}, {32, 58.2}, {51, 56.2}}));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 40, 24));
  p.drawPath(SmoothClosedPath(
      {{{16.5, 41}, true}, {{47.5, 41}, true}, {{47.8, 45}, true}, {{16.2, 45}, true}}));
  p.setPen(QPen(gold, 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(29.5, 40.6, 5, 4.8));
  // Painting must finish before the canvas is read.
  p.end();

  return Downsampled(big, kScale).convertToFormat(QImage::Format_RGB888);
}

}  // namespace tarvelin

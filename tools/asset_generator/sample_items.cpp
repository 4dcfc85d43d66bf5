// SPDX-License-Identifier: MIT
#include "asset_generator/sample_items.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "asset_generator/body_renderer.h"
#include "asset_generator/figure_skeleton.h"
#include "asset_generator/float_field.h"
#include "asset_generator/smooth_path.h"
#include "asset_generator/supersampling.h"

namespace tarvelin {

namespace {

// Paints four sample garments over the proportions of the first body shape. Outlines are given as
// points in figure units, which Contour and Line map to frame pixels through Figure before
// smooth_path joins them with curves. The drawing is done on a canvas kScale times larger and
// averaged down for smooth edges. The tunic and vest are then laid on black, the mantle keeps its
// transparency, and the sash rewrites its alpha at the large size before it is reduced.
constexpr int kScale = 4;

// The shape is copied once into a static, so the returned reference stays valid until the program
// ends. BodyShapes() must not be empty, as front() needs an element.
const BodyShape& Man() {
  static const BodyShape man = BodyShapes().front();
  return man;
}

// A point in figure units, x measured from the centre line and y downwards. A sharp point gets a
// zero tangent in the smoothed contour and so forms a corner; Line ignores the flag.
struct HeadPoint {
  double x;
  double y;
  bool sharp = false;
};

// A side of -1 mirrors the points across the centre line, so one list serves both halves of a
// garment.
std::vector<ContourPoint> Contour(const Figure& f, const std::vector<HeadPoint>& points,
                                  double side = 1) {
  std::vector<ContourPoint> out;
  for (const auto& p : points) out.push_back({f.Body(side * p.x, p.y), p.sharp});
  return out;
}

std::vector<QPointF> Line(const Figure& f, const std::vector<HeadPoint>& points, double side = 1) {
  std::vector<QPointF> out;
  for (const auto& p : points) out.push_back(f.Body(side * p.x, p.y));
  return out;
}

// Draws in frame coordinates at four times the resolution and averages down.
template <typename Draw>
QImage Supersampled(Draw draw) {
  QImage big(kBodyWidth * kScale, kBodyHeight * kScale, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it has to be cleared before anything is blended onto
  // it.
  big.fill(Qt::transparent);
  QPainter p(&big);
  p.setRenderHint(QPainter::Antialiasing);
  // The scale applies to pen widths too: a pen of 0.8 covers 3.2 pixels here and 0.8 again after
  // the reduction.
  p.scale(kScale, kScale);
  draw(p);
  // The painter must let go of the image before its pixels are read.
  p.end();
  return Downsampled(big, kScale);
}

QImage OnBlack(const QImage& image) {
  QImage out(image.size(), QImage::Format_RGB32);
  out.fill(Qt::black);
  // The temporary painter ends with this statement, before out is returned. Half-covered edge
  // pixels darken here: a grey of 200 at half alpha becomes about 100.
  QPainter(&out).drawImage(0, 0, image);
  return out;
}

// Soft creases: a stroke drawn three times, wide and faint to narrow and firmer.
void Fold(QPainter& p, const QPainterPath& path, const QColor& colour, double width) {
  // The strokes overlap, so the colour builds up towards the middle. A width of 1.2 gives 1.92,
  // 1.32 and 0.72, at 0.3, 0.55 and 0.8 of the colour's alpha. The painter is left with the last
  // pen and no brush.
  for (int i = 0; i < 3; ++i) {
    QColor c = colour;
    c.setAlphaF(c.alphaF() * (0.3f + 0.25f * i));
    p.setPen(QPen(c, width * (1.6 - 0.5 * i), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  }
}

// A fill that is lit from the upper left of the figure's torso.
QLinearGradient LitFrom(const Figure& f, const QColor& light, const QColor& dark) {
  // The gradient is tied to the torso and not to the shape being filled, so separate pieces agree
  // on where the light falls. Beyond its two ends the end colours continue.
  QLinearGradient g(f.Body(-0.9, 1.3), f.Body(0.9, 4.2));
  g.setColorAt(0, light);
  g.setColorAt(1, dark);
  return g;
}

QPainterPath Sleeve(const Figure& f, double side) {
  const LimbAxis arm = ArmAxis(f, side);
  // One figure unit pointing away from the body, so that adding it moves outward and subtracting
  // it moves inward on either side.
  const QPointF across(side * f.Px(1), 0);
  return SmoothClosedPath(
      {{arm.At(-0.04) - across * 0.05},
       {arm.At(0.02) + across * 0.3},
       {arm.At(0.3) + across * 0.27, true},
       // Well inside the body, so that the union leaves no sliver at the armpit.
       {arm.At(0.33) - across * 0.36, true},
       {arm.At(0.14) - across * 0.3}});
}

}  // namespace

QImage SampleTunic() {
  const Figure f(Man());
  const QImage tunic = Supersampled([&](QPainter& p) {
    // Only the right half is listed. MirroredPath skips points on its axis when it runs back up,
    // so the half starts and ends at x 0; with those two on kCentreX, 11 points become 20.
    const QPainterPath body = MirroredPath(Contour(f, {{0, 1.75, true},
                                                       {0.16, 1.3, true},
                                                       {0.46, 1.35},
                                                       {0.84, 1.45},
                                                       {0.82, 1.95, true},
                                                       {0.73, 2.4},
                                                       {0.63, 2.9},
                                                       {0.72, 3.5},
                                                       {0.84, 4.6, true},
                                                       {0.4, 4.7},
                                                       {0, 4.66}}),
                                           kCentreX);
    QPainterPath whole = body;
    // The sleeves are merged before anything is drawn, otherwise the outline would run across the
    // shoulders where they overlap the body.
    for (double side : {-1.0, 1.0}) whole = whole.united(Sleeve(f, side));
    p.setPen(QPen(QColor(46, 46, 46), 0.8));
    p.setBrush(LitFrom(f, QColor(214, 214, 214), QColor(96, 96, 96)));
    p.drawPath(whole);
    // Set after the outline is drawn, so that its outer half is not cut away. The clip stays on
    // for the rest of the tunic and trims folds, hem and belt to the cloth.
    p.setClipPath(whole);
    const QColor crease(40, 40, 40, 150);
    for (double x : {-0.45, -0.15, 0.2, 0.5}) {
      // The factors spread each fold towards the hem: x = 0.5 runs through 0.35, 0.475 and 0.55.
      Fold(p, SmoothOpenPath(Line(f, {{x * 0.7, 3.15}, {x * 0.95, 3.8}, {x * 1.1, 4.6}})), crease,
           1.2);
    }
    for (double side : {-1.0, 1.0}) {
      Fold(p, SmoothOpenPath(Line(f, {{0.12, 1.8}, {0.3, 2.3}, {0.36, 2.8}}, side)), crease, 1.0);
    }
    // Trim at the neck and hem, and the belt with its buckle.
    p.setPen(QPen(QColor(236, 236, 236), 1.2));
    p.drawPath(SmoothOpenPath(Line(f, {{-0.84, 4.52}, {0, 4.58}, {0.84, 4.52}})));
    // This path is closed but shows as an outline only, because the last Fold left no brush set. A
    // brush set before this point would fill the neck.
    p.drawPath(
        SmoothClosedPath(Contour(f, {{-0.16, 1.32, true}, {0, 1.72, true}, {0.16, 1.32, true}})));
    p.setPen(Qt::NoPen);
    p.setBrush(LitFrom(f, QColor(92, 92, 92), QColor(44, 44, 44)));
    p.drawPath(MirroredPath(
        Contour(f, {{0, 2.95}, {0.7, 2.9, true}, {0.72, 3.12, true}, {0, 3.16}}), kCentreX));
    p.setPen(QPen(QColor(230, 230, 230), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(f.Body(-0.11, 2.93), f.Body(0.11, 3.17)));
  });
  // Grey by construction; the conversion removes the rounding of the averages.
  return OnBlack(tunic)
      .convertToFormat(QImage::Format_Grayscale8)
      .convertToFormat(QImage::Format_RGB32);
}

QImage SampleVest() {
  const Figure f(Man());
  return OnBlack(Supersampled([&](QPainter& p) {
    // Each panel is a contour of its own, not a mirrored half, so that the front stays open
    // between x -0.1 and 0.1.
    for (double side : {-1.0, 1.0}) {
      const QPainterPath panel = SmoothClosedPath(Contour(f,
                                                          {{0.1, 1.55, true},
                                                           {0.24, 1.3, true},
                                                           {0.74, 1.42, true},
                                                           {0.7, 1.72},
                                                           {0.76, 2.05, true},
                                                           {0.7, 2.5},
                                                           {0.62, 2.9},
                                                           {0.7, 3.32, true},
                                                           {0.35, 3.42},
                                                           {0.1, 3.35, true}},
                                                          side));
      p.setPen(QPen(QColor(52, 26, 12), 0.9));
      p.setBrush(LitFrom(f, QColor(176, 112, 62), QColor(86, 44, 20)));
      p.drawPath(panel);
      // Stitching a little inside the edge.
      QPen stitch(QColor(226, 190, 130), 0.45, Qt::DashLine);
      // Dash lengths count in pen widths, so 2 means 0.9 of a frame pixel with this 0.45 pen.
      stitch.setDashPattern({2, 2});
      p.setPen(stitch);
      p.setBrush(Qt::NoBrush);
      p.drawPath(SmoothOpenPath(Line(f, {{0.16, 1.58}, {0.17, 2.4}, {0.17, 3.28}}, side)));
      Fold(p, SmoothOpenPath(Line(f, {{0.45, 1.6}, {0.42, 2.1}, {0.47, 2.7}}, side)),
           QColor(60, 28, 10, 150), 1.0);
    }
    // Laces crossing the opening.
    p.setPen(QPen(QColor(236, 214, 170), 0.7, Qt::SolidLine, Qt::RoundCap));
    // Five crossings, starting at 1.75, 2.05, 2.35, 2.65 and 2.95; the last ends at 3.17. At 0.12
    // they reach just past the panels' edges at 0.1, and they are drawn last so as to lie on top.
    for (double y = 1.75; y < 3.2; y += 0.3) {
      p.drawLine(f.Body(-0.12, y), f.Body(0.12, y + 0.22));
      p.drawLine(f.Body(0.12, y), f.Body(-0.12, y + 0.22));
    }
  }));
}

QImage SampleMantle() {
  const Figure f(Man());
  QImage mantle = Supersampled([&](QPainter& p) {
    const QPainterPath cape = MirroredPath(Contour(f, {{0, 1.62, true},
                                                       {0.12, 1.74},
                                                       {0.32, 2.05},
                                                       {0.6, 2.5},
                                                       {0.95, 2.72},
                                                       {1.22, 2.5},
                                                       {1.14, 1.9},
                                                       {0.96, 1.5},
                                                       {0.5, 1.27},
                                                       {0.22, 1.2},
                                                       {0, 1.26}}),
                                           kCentreX);
    // The wool fades towards the hem so that the body shows through it.
    QLinearGradient wool(f.Body(-1, 1.2), f.Body(1, 2.8));
    wool.setColorAt(0, QColor(70, 110, 200, 250));
    wool.setColorAt(0.6, QColor(30, 56, 140, 235));
    wool.setColorAt(1, QColor(18, 30, 90, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(wool);
    p.drawPath(cape);
    p.setClipPath(cape);
    for (double side : {-1.0, 1.0}) {
      Fold(p, SmoothOpenPath(Line(f, {{0.75, 1.55}, {0.85, 2.1}, {0.95, 2.65}}, side)),
           QColor(10, 16, 60, 160), 1.2);
    }
    // The neck trim ends on the cape's own contour, at 0.12, 1.74, where the clip would cut off
    // part of the stroke.
    p.setClipping(false);
    p.setPen(QPen(QColor(170, 190, 240, 200), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(SmoothOpenPath(
        Line(f, {{-0.12, 1.74}, {-0.2, 1.32}, {0, 1.29}, {0.2, 1.32}, {0.12, 1.74}})));
    // The bright centre sits a little up and left of the disc's centre, which makes the clasp look
    // rounded.
    QRadialGradient clasp(f.Body(-0.03, 1.58), f.Px(0.12));
    clasp.setColorAt(0, QColor(255, 236, 150));
    clasp.setColorAt(1, QColor(170, 120, 30));
    p.setPen(QPen(QColor(100, 70, 10), 0.5));
    p.setBrush(clasp);
    p.drawEllipse(f.Body(0, 1.6), f.Px(0.1), f.Px(0.1));
  });
  return mantle;
}

QImage SampleSash() {
  const Figure f(Man());
  const QPainterPath band =
      SmoothOpenPath(Line(f, {{-0.6, 1.4}, {-0.2, 2.05}, {0.25, 2.7}, {0.52, 3.22}}));
  const QPainterPath tails = SmoothOpenPath(Line(f, {{0.52, 3.22}, {0.6, 3.6}, {0.58, 4.1}}));
  // Drawn twice: once widened for the colours, once at its true width for the
  // coverage, which is blurred into the alpha channel for the soft edges of thin
  // silk; the widening keeps the softened rim from fading to black.
  const auto draw = [&](QPainter& p, double widen) {
    QLinearGradient silk(f.Body(-0.7, 1.4), f.Body(0.7, 4.1));
    silk.setColorAt(0, QColor(236, 70, 80));
    silk.setColorAt(1, QColor(120, 14, 30));
    p.setPen(QPen(QBrush(silk), f.Px(0.3) + widen, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(band);
    p.setPen(QPen(QBrush(silk), f.Px(0.2) + widen, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tails);
    p.setPen(QPen(QColor(255, 190, 190, 120), f.Px(0.05)));
    p.drawPath(band.translated(-f.Px(0.05), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 20, 36));
    // The knot hides the joint where band and tails meet at 0.52, 3.22. Its radii take half of
    // widen because a pen wider by widen grows by half of it on each side.
    p.drawEllipse(f.Body(0.52, 3.22), f.Px(0.14) + widen / 2, f.Px(0.12) + widen / 2);
  };
  // Works like Supersampled but returns the large image, since the alpha has to be replaced before
  // the reduction.
  const auto canvas = [&](double widen) {
    QImage big(kBodyWidth * kScale, kBodyHeight * kScale, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kScale, kScale);
    draw(p, widen);
    p.end();
    // Without premultiplication the colours stay at full strength when their alpha is replaced;
    // premultiplied ones would keep the darkening of the old alpha.
    return big.convertToFormat(QImage::Format_ARGB32);
  };
  // Widening by 2 frame pixels adds one on each side, which is 4 pixels on this canvas.
  QImage colours = canvas(2.0);
  // The radius is in canvas pixels, so kScale amounts to one frame pixel and the softness holds if
  // the scale changes.
  const FloatField alpha = Blurred(AlphaOf(canvas(0)), kScale);
  for (int y = 0; y < colours.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(colours.scanLine(y));
    for (int x = 0; x < colours.width(); ++x) {
      // The factor makes up for what the blur takes from thin parts, and the cap keeps the silk
      // slightly translucent at 235. Coverage 0.5 gives 135, and from about 0.87 upwards the
      // result is 235.
      const int a = static_cast<int>(std::lround(std::min(alpha.At(x, y) * 1.15f, 1.0f) * 235));
      // Three blur passes reach up to 12 pixels, further than the widened colours. Where no colour
      // was drawn the alpha stays 0, as the pixel would otherwise show as black.
      row[x] = qRgba(qRed(row[x]), qGreen(row[x]), qBlue(row[x]), qAlpha(row[x]) ? a : 0);
    }
  }
  return Downsampled(colours, kScale);
}

}  // namespace tarvelin

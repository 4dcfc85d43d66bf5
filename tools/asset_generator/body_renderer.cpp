// SPDX-License-Identifier: MIT
#include "asset_generator/body_renderer.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "asset_generator/float_field.h"
#include "asset_generator/supersampling.h"

namespace tarvelin {

namespace {

constexpr int kScale = 4;

// Light from the upper left and a little in front, as the game's art is lit.
struct Vector3 {
  double x, y, z;
};
Vector3 Normalized(Vector3 v) {
  const double n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return {v.x / n, v.y / n, v.z / n};
}
const Vector3 kLight = Normalized({-0.6, -0.75, 0.9});
const Vector3 kHalfway = Normalized({kLight.x, kLight.y, kLight.z + 1});

QImage Canvas() {
  QImage image(kBodyWidth * kScale, kBodyHeight * kScale, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// Paints with a painter that takes frame coordinates.
template <typename Draw>
void PaintFrame(QImage& image, Draw draw) {
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(kScale, kScale);
  painter.setPen(Qt::NoPen);
  draw(painter);
}

QColor Grey(double tone, double opacity = 1) {
  QColor c = QColor::fromRgbF(tone, tone, tone);
  c.setAlphaF(static_cast<float>(opacity));
  return c;
}

void FillOrStroke(QPainter& painter, const QPainterPath& path, double width, const QColor& colour) {
  if (width > 0) {
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
  } else {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
  }
  painter.drawPath(path);
}

// Each solid rises from its contour like a rounded cushion: the quarter circle
// of radius `roundness` near the edge, flat beyond it. Where solids overlap the
// higher surface wins, which leaves a crease (a jaw over the neck) as a shadow.
void AddSolid(const Solid& solid, FloatField& height, FloatField& coverage, QImage& albedo) {
  QImage mask_image = Canvas();
  PaintFrame(mask_image, [&](QPainter& p) { FillOrStroke(p, solid.outline, 0, Qt::white); });
  const FloatField mask = AlphaOf(mask_image);
  const FloatField distance = DistanceInside(mask);
  for (std::size_t i = 0; i < mask.values.size(); ++i) {
    if (mask.values[i] < 0.5f) continue;
    const double t = std::min(distance.values[i] / kScale / solid.roundness, 1.0);
    const double rise = solid.roundness * std::sqrt(1 - (1 - t) * (1 - t));
    height.values[i] = std::max(height.values[i], static_cast<float>(solid.base + rise));
  }
  for (std::size_t i = 0; i < mask.values.size(); ++i) {
    coverage.values[i] = std::max(coverage.values[i], mask.values[i]);
  }
  PaintFrame(albedo, [&](QPainter& p) { FillOrStroke(p, solid.outline, 0, Grey(solid.albedo)); });
}

void AddRelief(const Relief& relief, FloatField& height) {
  QImage image = Canvas();
  PaintFrame(image, [&](QPainter& p) { FillOrStroke(p, relief.path, relief.width, Qt::white); });
  const FloatField bump =
      Blurred(AlphaOf(image), static_cast<int>(std::lround(relief.softness * kScale)));
  for (std::size_t i = 0; i < bump.values.size(); ++i) {
    height.values[i] += static_cast<float>(relief.height * bump.values[i]);
  }
}

}  // namespace

QImage RenderBody(const FigureParts& parts) {
  FloatField height(kBodyWidth * kScale, kBodyHeight * kScale, -1000.0f);
  FloatField coverage(height.width, height.height);
  QImage albedo_image = Canvas();
  for (const auto& solid : parts.solids) AddSolid(solid, height, coverage, albedo_image);
  for (float& h : height.values) h = std::max(h, -50.0f);
  // Soften the ridge that the distance leaves along the middle of narrow limbs.
  height = Blurred(height, 2);
  for (const auto& relief : parts.relief) AddRelief(relief, height);
  PaintFrame(albedo_image, [&](QPainter& p) {
    for (const auto& mark : parts.marks) {
      FillOrStroke(p, mark.path, mark.width, Grey(mark.tone, mark.opacity));
    }
  });
  const FloatField albedo = GreyOf(albedo_image);

  FloatField tone(height.width, height.height);
  for (int y = 0; y < tone.height; ++y) {
    for (int x = 0; x < tone.width; ++x) {
      if (coverage.At(x, y) <= 0) continue;
      // Slopes in frame pixels of height per frame pixel across.
      const double sx = (height.Clamped(x + 1, y) - height.Clamped(x - 1, y)) * kScale / 2;
      const double sy = (height.Clamped(x, y + 1) - height.Clamped(x, y - 1)) * kScale / 2;
      const Vector3 n = Normalized({-sx, -sy, 1});
      const double diffuse = std::max(0.0, n.x * kLight.x + n.y * kLight.y + n.z * kLight.z);
      const double facing = std::max(0.0, n.x * kHalfway.x + n.y * kHalfway.y + n.z * kHalfway.z);
      const double sheen = 0.12 * std::pow(facing, 18);
      // The whole figure darkens a little from upper left to lower right.
      const double falloff =
          1.0 - 0.18 * (static_cast<double>(x) / tone.width + static_cast<double>(y) / tone.height);
      const double lit = albedo.At(x, y) * (0.2 + 0.85 * diffuse) * falloff + sheen;
      tone.At(x, y) = static_cast<float>(std::clamp(lit, 0.0, 1.0) * coverage.At(x, y));
    }
  }
  return DownsampledGrey(tone, kScale);
}

}  // namespace tarvelin

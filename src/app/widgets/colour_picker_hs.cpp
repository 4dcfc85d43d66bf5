// SPDX-License-Identifier: MIT
#include "app/widgets/colour_picker_hs.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace tarvelin {

namespace {

// Paints a stored hue and saturation gradient with a marker on top, and turns left-button presses
// and drags into a selection. Mouse input goes through PickAt and program input through
// SetSelectedColor; both end in Select, which stores the selection and its colour together.
// Resizing rebuilds the gradient, so a paint only has to draw it.
constexpr double kMarkerRadius = 4;

}  // namespace

ColorPickerHS::ColorPickerHS(QWidget* parent)
    : QWidget(parent), selected_(HueSaturationColour(selection_)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColorPickerHS::SetSelectedColor(TColor32 colour) {
  Select(HueSaturationOf(colour), MakeOpaque(colour));
}

void ColorPickerHS::Select(HueSaturation selection, TColor32 colour) {
  selection_ = selection;
  const bool changed = colour != selected_;
  selected_ = colour;
  // Repaints even when the colour is unchanged, since neighbouring points can round to the same
  // colour while the marker still moves.
  update();
  if (changed) emit Changed();
}

void ColorPickerHS::PickAt(QPointF at) {
  // Clamped to the field's outermost pixels, so that a drag past an edge picks
  // what a click on that edge picks.
  const double x = std::clamp(at.x(), 0.0, std::max(width() - 1.0, 0.0));
  const double y = std::clamp(at.y(), 0.0, std::max(height() - 1.0, 0.0));
  // Dividing by the full size matches resizeEvent: in a field 200 wide the last pixel gives hue
  // 199 / 200 = 0.995, never 1.
  const HueSaturation selection{x / width(), 1 - y / height()};
  Select(selection, HueSaturationColour(selection));
}

void ColorPickerHS::resizeEvent(QResizeEvent*) {
  field_ = QImage(size(), QImage::Format_RGB32);
  for (int y = 0; y < height(); ++y) {
    auto* row = reinterpret_cast<TColor32*>(field_.scanLine(y));
    for (int x = 0; x < width(); ++x) {
      row[x] = HueSaturationColour(
          {static_cast<double>(x) / width(), 1 - static_cast<double>(y) / height()});
    }
  }
}

void ColorPickerHS::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, field_);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::black);
  painter.setBrush(QColor::fromRgb(selected_));
  painter.drawEllipse(QPointF(selection_.hue * width(), (1 - selection_.saturation) * height()),
                      kMarkerRadius, kMarkerRadius);
}

void ColorPickerHS::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) PickAt(event->position());
}

void ColorPickerHS::mouseMoveEvent(QMouseEvent* event) {
  // For a move event button() names no button, so the held ones are read from buttons().
  if (event->buttons() & Qt::LeftButton) PickAt(event->position());
}

}  // namespace tarvelin

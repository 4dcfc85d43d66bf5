// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QWidget>

#include "app/widgets/hue_saturation.h"
#include "colour/colour32.h"

namespace tarvelin {

// A hue/saturation colour field: the point (x, y) shows hue x / width and
// saturation 1 - y / height at lightness one half. The selected point is marked
// by a circle of radius 4 filled with the selected colour and outlined in black.
class ColorPickerHS : public QWidget {
  Q_OBJECT

 public:
  // Starts at hue 1/3 and full saturation: opaque pure green, marked at the top
  // edge one third of the way across.
  explicit ColorPickerHS(QWidget* parent);

  TColor32 SelectedColor() const { return selected_; }
  HueSaturation Selection() const { return selection_; }

  // Selects colour and moves the marker to its hue and saturation. Emits
  // Changed() only when the colour differs from the selected one.
  void SetSelectedColor(TColor32 colour);

 signals:
  // The selected colour has changed to a different value.
  void Changed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void PickAt(QPointF at);
  void Select(HueSaturation selection, TColor32 colour);

  HueSaturation selection_{1.0 / 3, 1};
  TColor32 selected_;
  QImage field_;
};

}  // namespace tarvelin

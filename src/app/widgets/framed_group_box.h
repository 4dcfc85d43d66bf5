// SPDX-License-Identifier: MIT
#pragma once

#include <QGroupBox>

namespace tarvelin {

// A titled frame whose line runs one pixel outside the area its controls
// cover, so that a control filling the box, as the colour field fills
// "Barva pozadí", shows the frame on all four sides. The caption is drawn as
// the style draws a group box's caption.
class FramedGroupBox : public QGroupBox {
  Q_OBJECT

 public:
  FramedGroupBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tarvelin

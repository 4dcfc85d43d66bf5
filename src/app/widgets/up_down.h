// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

namespace tarvelin {

// A pair of arrow buttons bound to a text field that holds their value. Each
// click, and each repeat while an arrow is held, reads the integer in the
// field's text, steps it by 1 in the arrow's direction and writes it back, which
// raises the field's change event; a step that would leave min..max does nothing.
class UpDown : public QWidget {
  Q_OBJECT

 public:
  // Horizontal pairs point left (down) and right (up); vertical ones down and up.
  UpDown(Qt::Orientation orientation, QLineEdit* buddy, int min, int max, QWidget* parent);

  QToolButton* DownButton() const { return down_; }
  QToolButton* UpButton() const { return up_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Step(int delta);

  Qt::Orientation orientation_;
  QLineEdit* buddy_;
  int min_;
  int max_;
  QToolButton* down_;
  QToolButton* up_;
};

}  // namespace tarvelin

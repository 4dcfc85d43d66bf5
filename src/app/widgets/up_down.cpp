// SPDX-License-Identifier: MIT
#include "app/widgets/up_down.h"

#include "app/widgets/arrow_button.h"

namespace tarvelin {

// Steps the integer held in a separate text field by means of two arrow buttons. No value is
// stored here: each click makes Step parse the text of buddy_ again, so whatever was typed last is
// what gets stepped.
UpDown::UpDown(Qt::Orientation orientation, QLineEdit* buddy, int min, int max, QWidget* parent)
    : QWidget(parent),
      orientation_(orientation),
      buddy_(buddy),
      min_(min),
      max_(max),
      down_(MakeArrowButton(orientation == Qt::Horizontal ? Qt::LeftArrow : Qt::DownArrow, this)),
      up_(MakeArrowButton(orientation == Qt::Horizontal ? Qt::RightArrow : Qt::UpArrow, this)) {
  connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
  connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
}

void UpDown::Step(int delta) {
  // The field's text is the value, whoever wrote it; the program writes only integers.
  bool ok = false;
  const int value = buddy_->text().toInt(&ok, 10);
  // Empty or non-integer text is left as it stands.
  if (!ok) return;
  const long long next = static_cast<long long>(value) + delta;
  // The range is tested after the step: with 0..10, a typed 11 can go down to 10, but a typed 50
  // does not move either way.
  if (next < min_ || next > max_) return;
  buddy_->setText(QString::number(next));
}

void UpDown::resizeEvent(QResizeEvent*) {
  if (orientation_ == Qt::Horizontal) {
    const int half = width() / 2;
    down_->setGeometry(0, 0, half, height());
    up_->setGeometry(half, 0, width() - half, height());
  } else {
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
  }
}

}  // namespace tarvelin

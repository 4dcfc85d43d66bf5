// SPDX-License-Identifier: MIT
#include "app/widgets/spin_edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>

#include "app/widgets/arrow_button.h"
#include "image/hue_number.h"

namespace tarvelin {

namespace {

// Joins a line edit and two arrow buttons into a field whose only state is the editor's text.
// Value parses that text on each call, Step writes the changed number back through SetValue, and
// the editor's textChanged is passed on as Changed. The event filter sees the editor's key presses
// first and steps, lets them through or refuses them.
constexpr int kButtonWidth = 16;

bool IsAcceptedKey(const QKeyEvent& key) {
  // Enter carries a carriage return as its text, which the control character test below would
  // accept, so it is refused first.
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return false;
  const QString text = key.text();
  // Navigation and editing keys carry no text and are control keys too.
  if (text.isEmpty()) return true;
  const QChar c = text.front();
  return c.isDigit() || c == u'+' || c == u'-' || text == QLocale().decimalPoint() ||
         c.unicode() < 0x20;
}

}  // namespace

SpinEdit::SpinEdit(QWidget* parent)
    : QWidget(parent),
      editor_(new QLineEdit(this)),
      up_(MakeArrowButton(Qt::UpArrow, this)),
      down_(MakeArrowButton(Qt::DownArrow, this)) {
  setFocusProxy(editor_);
  editor_->installEventFilter(this);
  connect(editor_, &QLineEdit::textChanged, this, &SpinEdit::Changed);
  connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
  connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
}

std::int32_t SpinEdit::Value() const { return IntegerValueOf(editor_->text().toStdString()); }

void SpinEdit::SetValue(std::int32_t value) { editor_->setText(QString::number(value)); }

void SpinEdit::Step(int delta) {
  // The sum is formed in 64 bits and then narrowed, so it wraps at the limits: 2147483647 plus 1
  // becomes -2147483648.
  SetValue(static_cast<std::int32_t>(static_cast<std::int64_t>(Value()) + delta));
}

void SpinEdit::resizeEvent(QResizeEvent*) {
  const int upper = height() / 2;
  editor_->setGeometry(0, 0, width() - kButtonWidth, height());
  up_->setGeometry(width() - kButtonWidth, 0, kButtonWidth, upper);
  // The lower button takes the odd pixel: a height of 21 splits into 10 and 11.
  down_->setGeometry(width() - kButtonWidth, upper, kButtonWidth, height() - upper);
}

bool SpinEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched != editor_ || event->type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  if (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down) {
    Step(key.key() == Qt::Key_Up ? 1 : -1);
    return true;
  }
  if (IsAcceptedKey(key)) return false;
  QApplication::beep();
  return true;
}

}  // namespace tarvelin

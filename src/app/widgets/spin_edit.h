// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>
#include <QString>
#include <QToolButton>
#include <QWidget>
#include <cstdint>

namespace tarvelin {

// A numeric field with its own up and down buttons and no bounds. It takes
// typed digits, "+", "-", the decimal separator and control keys other than
// Enter, and refuses any other key with a beep. Its value is the integer its
// text spells, 0 for a text that spells none; the buttons and the Up and Down
// keys add or subtract 1.
class SpinEdit : public QWidget {
  Q_OBJECT

 public:
  explicit SpinEdit(QWidget* parent);

  QString Text() const { return editor_->text(); }
  // Changed() follows when the text differs from the current one.
  void SetText(const QString& text) { editor_->setText(text); }

  std::int32_t Value() const;
  // Writes value in decimal.
  void SetValue(std::int32_t value);

  QLineEdit* Editor() const { return editor_; }
  QToolButton* UpButton() const { return up_; }
  QToolButton* DownButton() const { return down_; }

 signals:
  // The text has changed, by typing, a button or the program.
  void Changed();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Step(int delta);

  QLineEdit* editor_;
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace tarvelin

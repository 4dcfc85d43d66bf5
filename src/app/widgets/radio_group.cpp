// SPDX-License-Identifier: MIT
#include "app/widgets/radio_group.h"

namespace tarvelin {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns,
                       int item_index, QWidget* parent)
    : QGroupBox(caption, parent), columns_(columns) {
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    button->setFocusPolicy(i == item_index ? Qt::StrongFocus : Qt::ClickFocus);
    group_.addButton(button, i);
    buttons_.push_back(button);
  }
  SetItemIndex(item_index);
  connect(&group_, &QButtonGroup::idToggled, this, &RadioGroup::FollowSelection);
}

void RadioGroup::FollowSelection(int index, bool checked) {
  buttons_[index]->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
  if (checked) emit Clicked();
}

void RadioGroup::ClearSelection() {
  QAbstractButton* selected = group_.checkedButton();
  if (selected == nullptr) return;
  // An exclusive group keeps one button checked; it lets go only while it is not.
  group_.setExclusive(false);
  selected->setChecked(false);
  group_.setExclusive(true);
  selected->setFocusPolicy(Qt::StrongFocus);
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  // Columns of (width - 10) / columns from 8 pixels in; the rows share the
  // height below the caption.
  const int per_column = (Count() + columns_ - 1) / columns_;
  const int text_height = fontMetrics().height();
  const int column_width = (width() - 10) / columns_;
  const int rows_height = height() - text_height - 5;
  const int row_height = rows_height / per_column;
  const int top = text_height + 1 + (rows_height % per_column) / 2;
  for (int i = 0; i < Count(); ++i) {
    buttons_[i]->setGeometry(8 + (i / per_column) * column_width,
                             top + (i % per_column) * row_height, column_width, row_height);
  }
}

}  // namespace tarvelin

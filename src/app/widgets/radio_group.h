// SPDX-License-Identifier: MIT
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>
#include <vector>

namespace tarvelin {

// A framed set of radio buttons laid out column by column. Clicked() fires only
// when the selection changes, by mouse, keyboard or program. Only the selected
// item takes part in the Tab order; the arrow keys move the selection.
class RadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  // items in index order; item_index is selected at the start.
  RadioGroup(const QString& caption, const QStringList& items, int columns, int item_index,
             QWidget* parent);

  // The selected item, or -1 when none is.
  int ItemIndex() const { return group_.checkedId(); }
  void SetItemIndex(int index) { buttons_.at(index)->setChecked(true); }
  // Leaves no item selected, for a choice made elsewhere; fires no Clicked. The
  // item that was selected stays in the Tab order, so that the keyboard can
  // select it again.
  void ClearSelection();
  QRadioButton* Button(int index) const { return buttons_.at(index); }
  int Count() const { return static_cast<int>(buttons_.size()); }

 signals:
  void Clicked();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FollowSelection(int index, bool checked);

  int columns_;
  QButtonGroup group_;
  std::vector<QRadioButton*> buttons_;
};

}  // namespace tarvelin

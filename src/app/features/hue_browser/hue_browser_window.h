// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>
#include <QListView>
#include <QWidget>
#include <cstdint>

#include "app/features/hue_browser/hue_list_model.h"
#include "app/features/hue_browser/hue_row_delegate.h"
#include "colour/hue_table.h"

namespace tarvelin {

// The window "Odstíny": a filter field and the list of the hues it admits. The
// list follows the field as the user types. Arrows and Page Up/Down move the
// current row from either of them, as do Home and End from the list and
// Ctrl+Home and Ctrl+End from the field; Enter or a double-click chooses the
// current hue, Esc closes the window. Hues past 2999 are listed greyed and can
// be neither made current nor chosen.
class HueBrowserWindow : public QWidget {
  Q_OBJECT

 public:
  // A window on table, which must outlive it; a separate window that stays with
  // parent. It lists nothing until Open.
  HueBrowserWindow(const HueTable& table, QWidget* parent);

  QLineEdit* Filter() const { return filter_; }
  QListView* List() const { return list_; }
  const HueListModel& Model() const { return model_; }

  // Unless the window is shown already: lists the table's hues for the field's
  // filter again and makes hue n current, without HueSelected, when it is
  // listed. Then shows the window in front with the field focused and its text
  // selected.
  void Open(std::int32_t n);

  // The current row's hue, or 0 when no row is current.
  std::int32_t CurrentHue() const;

 signals:
  // The user made hue n current (moving, clicking, or filtering it to the top).
  void HueSelected(std::int32_t n);
  // The filter left no row that can be made current.
  void NothingSelected();
  // The user chose hue n (Enter, a double-click); n is always applicable.
  void HueChosen(std::int32_t n);
  // The window is closing (Esc, its close button).
  void Closing();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void RetranslateTexts();
  void FilterChanged();
  void CurrentChanged(const QModelIndex& current);
  void Choose(const QModelIndex& index);
  // The first and the last row whose hue can be applied, or -1 for none.
  int FirstApplicableRow() const;
  int LastApplicableRow() const;
  // Makes row current, scrolled into view; -1 makes none current.
  void SetCurrentRow(int row);

  HueListModel model_;
  HueRowDelegate delegate_;
  QLineEdit* filter_;
  QListView* list_;
  bool quiet_ = false;  // while the program, not the user, moves the current row
  bool select_filter_on_focus_ = false;
};

}  // namespace tarvelin

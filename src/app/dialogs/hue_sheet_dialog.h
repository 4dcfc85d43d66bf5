// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QSpinBox>

#include "app/dialogs/hue_sheet_question.h"

namespace tarvelin {

// The small dialog of "Uložit list odstínů…": a field for the hue list and a
// spin box for the tiles per row (0 shows as "automaticky"), with OK and Storno.
class HueSheetDialog : public QDialog {
  Q_OBJECT

 public:
  // Proposes question's answers.
  HueSheetDialog(const HueSheetQuestion& question, QWidget* parent);

  // The answers as the fields hold them now.
  HueSheetQuestion Answers() const;

  QLineEdit* HueList() const { return hue_list_; }
  QSpinBox* Columns() const { return columns_; }

 private:
  QLineEdit* hue_list_;
  QSpinBox* columns_;
};

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <string>

#include "app/dialogs/hue_sheet_question.h"
#include "sheet/hue_list.h"

namespace tarvelin {

// The small dialog of "Uložit list odstínů…": a field for the hue list and a
// spin box for the tiles per row (0 shows as "automaticky"), with OK and Storno.
// OK closes it only on a list that ParseHueList takes up to the question's
// max_hue; otherwise the dialog stays open and says under the field
// what is wrong, in the window's language, until the list is edited.
class HueSheetDialog : public QDialog {
  Q_OBJECT

 public:
  // Proposes question's answers.
  HueSheetDialog(const HueSheetQuestion& question, QWidget* parent);

  // The answers as the fields hold them now.
  HueSheetQuestion Answers() const;

  QLineEdit* HueList() const { return hue_list_; }
  QSpinBox* Columns() const { return columns_; }
  // What is wrong with the list, or empty; shown only when not empty.
  QLabel* Problem() const { return problem_; }

  void accept() override;

 private:
  static QString Quoted(const std::string& text);
  static QString ProblemText(const HueListProblem& problem);
  void ShowProblem(const QString& text);

  std::int32_t max_hue_;
  QLineEdit* hue_list_;
  QSpinBox* columns_;
  QLabel* problem_;
  QFormLayout* layout_;
};

}  // namespace tarvelin

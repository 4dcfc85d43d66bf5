// SPDX-License-Identifier: MIT
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <vector>

#include "app/features/put_gump/put_gump_question.h"

namespace tarvelin {

// The dialog of "Uložit do klienta…": the gump id, or a tile whose gumps for
// "Muž" and "Žena" are taken (the id field then shows the first and is
// disabled); the item as it will be written beside each gump it replaces, or a
// note that it adds one; the file written and where its backup goes. "Uložit"
// is disabled while the answers name no gump.
class PutGumpDialog : public QDialog {
  Q_OBJECT

 public:
  // Proposes question's answers; question must outlive the dialog.
  PutGumpDialog(const PutGumpQuestion& question, QWidget* parent);

  // The question with the answers as the fields hold them now.
  PutGumpQuestion Answers() const;

  QSpinBox* GumpId() const { return id_; }
  QLineEdit* Tile() const { return tile_; }
  QCheckBox* Man() const { return man_; }
  QCheckBox* Woman() const { return woman_; }
  // Which gumps will be written, or why none.
  QLabel* Target() const { return target_; }
  // One caption for each gump of Target(): replaced (its picture below) or added.
  const std::vector<QLabel*>& Current() const { return current_; }
  QPushButton* SaveButton() const { return buttons_->button(QDialogButtonBox::Ok); }

 private:
  // Shows the gumps the answers name now.
  void Update();
  // A caption above picture (when given), added to the row of pictures.
  QLabel* AddPicture(const QString& caption, const TBitmap32* picture);

  const PutGumpQuestion& question_;
  QSpinBox* id_;
  QLineEdit* tile_;
  QCheckBox* man_;
  QCheckBox* woman_;
  QLabel* target_;
  QDialogButtonBox* buttons_;
  QVBoxLayout* layout_;
  QWidget* pictures_ = nullptr;  // the row of pictures
  std::vector<QLabel*> current_;
};

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "app/dialogs/hue_sheet_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

#include "sheet/sheet_layout.h"

namespace tarvelin {

HueSheetDialog::HueSheetDialog(const HueSheetQuestion& question, QWidget* parent)
    : QDialog(parent), hue_list_(new QLineEdit(this)), columns_(new QSpinBox(this)) {
  setWindowTitle("List odstínů");
  hue_list_->setObjectName("HueList");
  hue_list_->setText(question.hue_list);
  hue_list_->setPlaceholderText("např. 1, 33, 100-120");
  hue_list_->setMinimumWidth(260);
  columns_->setObjectName("Columns");
  columns_->setRange(0, SheetLayout::kMaxColumns);
  columns_->setSpecialValueText("automaticky");
  columns_->setValue(question.columns);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Cancel)->setText("Storno");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QFormLayout(this);
  layout->addRow("Odstíny:", hue_list_);
  layout->addRow("Sloupců:", columns_);
  layout->addRow(buttons);
}

HueSheetQuestion HueSheetDialog::Answers() const { return {hue_list_->text(), columns_->value()}; }

}  // namespace tarvelin

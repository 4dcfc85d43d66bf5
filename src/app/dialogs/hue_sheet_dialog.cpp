// SPDX-License-Identifier: MIT
#include "app/dialogs/hue_sheet_dialog.h"

#include <QDialogButtonBox>
#include <QPushButton>

#include "sheet/hue_list.h"
#include "sheet/sheet_layout.h"

namespace tarvelin {

// The text is read as UTF-8, which is what accept() makes of the field's contents, so accented
// letters come back unchanged.
QString HueSheetDialog::Quoted(const std::string& text) {
  return tr("„%1“").arg(QString::fromStdString(text));
}

// Picks the sentence by kind; each case reads only the fields of problem that its sentence names.
QString HueSheetDialog::ProblemText(const HueListProblem& problem) {
  using Kind = HueListProblem::Kind;
  switch (problem.kind) {
    case Kind::kEmpty:
      return tr("Zadejte aspoň jeden odstín.");
    case Kind::kEmptyEntry:
      return tr("V seznamu je prázdná položka (dvě čárky za sebou nebo čárka na kraji).");
    case Kind::kMalformed:
      return tr("%1 není číslo odstínu ani rozsah N-M.").arg(Quoted(problem.entry));
    case Kind::kOutOfRange:
      return tr("Odstín %1 je mimo rozsah 1–%2.")
          .arg(QString::fromStdString(problem.number))
          .arg(problem.max_hue);
    case Kind::kBackwards:
      return tr("Rozsah %1 je obrácený: začátek je větší než konec.").arg(Quoted(problem.entry));
    case Kind::kListedTwice:
      // Without a first_entry there are no two places to name, so only the hue is given.
      if (problem.first_entry.empty())
        return tr("Odstín %1 je v seznamu dvakrát.").arg(problem.hue);
      // One arg call fills %2 and %3 together, so a percent marker inside the first text is not
      // taken for the second's place.
      return tr("Odstín %1 je v seznamu dvakrát (v %2 a v %3).")
          .arg(problem.hue)
          .arg(Quoted(problem.first_entry), Quoted(problem.entry));
    case Kind::kTooMany:
      return tr("Seznam má víc než %1 odstínů.").arg(kMaxSheetHues);
  }
  return {};
}

HueSheetDialog::HueSheetDialog(const HueSheetQuestion& question, QWidget* parent)
    : QDialog(parent),
      max_hue_(question.max_hue),
      hue_list_(new QLineEdit(this)),
      columns_(new QSpinBox(this)),
      problem_(new QLabel(this)),
      layout_(new QFormLayout(this)) {
  setWindowTitle(tr("List odstínů"));
  hue_list_->setObjectName("HueList");
  hue_list_->setText(question.hue_list);
  hue_list_->setPlaceholderText(tr("např. 1, 33, 100-120"));
  hue_list_->setMinimumWidth(260);
  columns_->setObjectName("Columns");
  // The range has to start at 0: the spin box shows its special text in place of its minimum, so 0
  // reads as "automaticky" and 1 as a plain number.
  columns_->setRange(0, SheetLayout::kMaxColumns);
  columns_->setSpecialValueText(tr("automaticky"));
  columns_->setValue(question.columns);
  problem_->setObjectName("HueListProblem");
  problem_->setWordWrap(true);
  QPalette palette = problem_->palette();
  palette.setColor(QPalette::WindowText, QColor(176, 0, 0));
  problem_->setPalette(palette);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("Storno"));
  // accept is virtual, so OK runs the override below, with its check of the list.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // What was wrong need not be so any more once the list is edited.
  connect(hue_list_, &QLineEdit::textEdited, this, [this] { ShowProblem({}); });

  layout_->addRow(tr("Odstíny:"), hue_list_);
  layout_->addRow(QString(), problem_);
  layout_->addRow(tr("Sloupců:"), columns_);
  layout_->addRow(buttons);
  // Hides the empty problem row from the start; it comes after the addRow calls because the layout
  // can only hide a row it already holds.
  ShowProblem({});
}

// The list is returned as typed, not parsed, and max_hue_ as the question gave it.
HueSheetQuestion HueSheetDialog::Answers() const {
  return {hue_list_->text(), columns_->value(), max_hue_};
}

// With a max_hue_ of 0 or less the list is not checked and any text closes the dialog. Otherwise a
// refused list returns before QDialog::accept, which is what closes it.
void HueSheetDialog::accept() {
  if (max_hue_ > 0) {
    HueListProblem problem;
    if (!ParseHueList(hue_list_->text().toStdString(), max_hue_, problem)) {
      ShowProblem(ProblemText(problem));
      hue_list_->setFocus();
      return;
    }
  }
  QDialog::accept();
}

// Hides or shows the whole form row, so an empty message leaves no gap between the fields.
void HueSheetDialog::ShowProblem(const QString& text) {
  problem_->setText(text);
  layout_->setRowVisible(problem_, !text.isEmpty());
}

}  // namespace tarvelin

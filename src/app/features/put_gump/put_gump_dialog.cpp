// SPDX-License-Identifier: MIT
#include "app/features/put_gump/put_gump_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/bitmap_image.h"
#include "base/error.h"

namespace tarvelin {

namespace {

// Runs the dialog as a loop around one method: a change in the id field, the tile text or either
// tick box calls Update, which collects the fields through Answers, has GumpIdsOf turn them into
// gump ids and redraws the target line, the save button and the row of pictures from the result.
// The question is held by reference and not written to; Answers returns a changed copy. AddPicture
// builds one column of the row and relies on Update having made the row and its layout first.
QLabel* WrappedLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  // Paths may hold "<" or "&": never markup.
  label->setTextFormat(Qt::PlainText);
  return label;
}

// Two ids come out as "50400 a 60400" in Czech, one id as the bare number, none as an empty
// string.
QString IdList(const std::vector<std::int32_t>& ids) {
  QStringList numbers;
  for (const std::int32_t id : ids) numbers << QString::number(id);
  return numbers.join(PutGumpDialog::tr(" a "));
}

}  // namespace

PutGumpDialog::PutGumpDialog(const PutGumpQuestion& question, QWidget* parent)
    : QDialog(parent),
      question_(question),
      id_(new QSpinBox(this)),
      tile_(new QLineEdit(this)),
      man_(new QCheckBox(tr("Muž"), this)),
      woman_(new QCheckBox(tr("Žena"), this)),
      target_(WrappedLabel(QString(), this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)),
      layout_(new QVBoxLayout(this)) {
  setWindowTitle(tr("Uložit do klienta"));
  id_->setObjectName("GumpId");
  // The range is set before the value, as a spin box starts with 0..99 and would cut a larger
  // proposal down to 99.
  id_->setRange(0, 0xFFFF);
  id_->setValue(question.id);
  tile_->setObjectName("Tile");
  tile_->setPlaceholderText(tr("např. 0x1F03"));
  tile_->setText(question.tile);
  man_->setChecked(question.man);
  woman_->setChecked(question.woman);
  target_->setObjectName("Target");
  SaveButton()->setText(tr("Uložit"));
  buttons_->button(QDialogButtonBox::Cancel)->setText(tr("Storno"));
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* tile_row = new QHBoxLayout;
  tile_row->addWidget(tile_);
  tile_row->addWidget(man_);
  tile_row->addWidget(woman_);
  auto* form = new QFormLayout;
  form->addRow(tr("Číslo gumpu:"), id_);
  form->addRow(tr("Podle předmětu:"), tile_row);
  form->addRow(QString(), target_);
  form->addRow(tr("Zapíše do:"), WrappedLabel(question.container, this));
  form->addRow(tr("Záloha:"), WrappedLabel(question.backup, this));
  layout_->addLayout(form);
  layout_->addWidget(buttons_);

  // Connected only once the fields hold the proposal, so that filling them does not run Update
  // over and over; the single call below draws the first state, after layout_ has received the
  // form and the buttons.
  connect(id_, &QSpinBox::valueChanged, this, &PutGumpDialog::Update);
  connect(tile_, &QLineEdit::textChanged, this, &PutGumpDialog::Update);
  connect(man_, &QCheckBox::toggled, this, &PutGumpDialog::Update);
  connect(woman_, &QCheckBox::toggled, this, &PutGumpDialog::Update);
  Update();
}

PutGumpQuestion PutGumpDialog::Answers() const {
  PutGumpQuestion answers = question_;
  answers.id = id_->value();
  answers.tile = tile_->text().trimmed();
  answers.man = man_->isChecked();
  answers.woman = woman_->isChecked();
  return answers;
}

void PutGumpDialog::Update() {
  const PutGumpQuestion answers = Answers();
  QString problem;
  const std::vector<std::int32_t> ids = GumpIdsOf(answers, &problem);
  const bool by_tile = !answers.tile.isEmpty();
  id_->setEnabled(!by_tile);
  // With a tile the id field only mirrors the first gump. Its signals are blocked, as setValue
  // would otherwise start Update again from inside itself. The mirrored number stays when the tile
  // is cleared, and then becomes the proposed id.
  if (by_tile && !ids.empty()) {
    const QSignalBlocker quiet(id_);
    id_->setValue(ids.front());
  }
  target_->setText(!problem.isEmpty() ? problem
                   : ids.size() == 1  ? tr("Zapíše se jako gump %1.").arg(ids.front())
                                      : tr("Zapíše se jako gumpy %1.").arg(IdList(ids)));
  SaveButton()->setEnabled(!ids.empty());

  // Built afresh: the row holds one picture per gump named.
  delete pictures_;
  pictures_ = new QWidget(this);
  pictures_->setObjectName("Pictures");
  new QHBoxLayout(pictures_);
  // Index 1 lies between the form (0) and the buttons.
  layout_->insertWidget(1, pictures_);
  // The old captions were deleted with the old row, so their pointers must go before anything
  // reads Current().
  current_.clear();
  AddPicture(tr("Nový, jak ho vykreslí hra:"), &question_.gump);
  for (const std::int32_t id : ids) {
    // Caught for each id on its own: a gump that does not read gets a note in its column, the
    // other ids still get theirs, and saving stays enabled.
    try {
      const std::optional<TBitmap32> old = question_.current_gump(id);
      current_.push_back(
          old ? AddPicture(tr("Nahradí gump %1:").arg(id), &*old)
              : AddPicture(tr("Gump %1 v klientovi není: přibude.").arg(id), nullptr));
    } catch (const Error& error) {
      current_.push_back(AddPicture(
          tr("Gump %1 nelze přečíst: %2").arg(id).arg(FormatErrorMessage(error.what()).c_str()),
          nullptr));
    }
  }
  static_cast<QHBoxLayout*>(pictures_->layout())->addStretch();
}

// A null picture leaves the caption alone in its column. The stretch at the end keeps captions and
// pictures at the top when a neighbouring column is taller.
QLabel* PutGumpDialog::AddPicture(const QString& caption, const TBitmap32* picture) {
  auto* column = new QWidget(pictures_);
  auto* stack = new QVBoxLayout(column);
  stack->setContentsMargins(0, 0, 0, 0);
  QLabel* label = WrappedLabel(caption, column);
  label->setMaximumWidth(280);
  stack->addWidget(label);
  if (picture) {
    auto* image = new QLabel(column);
    image->setObjectName("Picture");
    image->setPixmap(QPixmap::fromImage(ToOpaqueImage(*picture)));
    stack->addWidget(image);
  }
  stack->addStretch();
  pictures_->layout()->addWidget(column);
  return label;
}

}  // namespace tarvelin

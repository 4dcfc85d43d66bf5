// SPDX-License-Identifier: MIT
#include "app/picture_preview_dialog.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QPixmap>

#include "app/bitmap_image.h"
#include "files/item_reader.h"

namespace tarvelin {

namespace {

constexpr int kPreviewSide = 160;

// Qt's form of a filter: the patterns in parentheses after the description.
QString NameFilter(const PictureFilter& filter) {
  return filter.description + " (" + filter.patterns + ")";
}

}  // namespace

PicturePreviewDialog::PicturePreviewDialog(const TPictureDialog& settings, QWidget* parent)
    : QFileDialog(parent, settings.title), preview_(new QLabel(this)) {
  // The preview needs the widget-based dialog's layout.
  setOption(QFileDialog::DontUseNativeDialog);
  if (settings.kind == PictureDialogKind::kOpen) {
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::AnyFile);
  } else {
    setAcceptMode(QFileDialog::AcceptSave);
  }
  // The list shows each description as written: Qt strips only the patterns
  // that NameFilter appends, not parentheses of the description's own.
  setOption(QFileDialog::HideNameFilterDetails);
  QStringList name_filters;
  for (const PictureFilter& filter : settings.filters) name_filters << NameFilter(filter);
  setNameFilters(name_filters);
  if (settings.filter_index >= 1 && settings.filter_index <= name_filters.size()) {
    selectNameFilter(name_filters[settings.filter_index - 1]);
  }
  if (!settings.initial_dir.isEmpty()) setDirectory(settings.initial_dir);
  if (!settings.file_name.isEmpty()) selectFile(settings.file_name);

  preview_->setObjectName("preview");
  preview_->setFixedSize(kPreviewSide, kPreviewSide);
  preview_->setAlignment(Qt::AlignCenter);
  preview_->setFrameShape(QFrame::StyledPanel);
  if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
    grid->addWidget(preview_, 0, grid->columnCount(), grid->rowCount(), 1);
  }
  connect(this, &QFileDialog::currentChanged, this, &PicturePreviewDialog::ShowPreview);
}

void PicturePreviewDialog::StoreChoice(TPictureDialog& settings) const {
  const QStringList chosen = selectedFiles();
  settings.file_name = chosen.isEmpty() ? QString() : chosen.front();
  // Qt versions differ in whether the selected filter comes with its patterns.
  const QString selected = selectedNameFilter();
  for (qsizetype i = 0; i < settings.filters.size(); ++i) {
    const PictureFilter& filter = settings.filters[i];
    if (selected == NameFilter(filter) || selected == filter.description) {
      settings.filter_index = static_cast<int>(i) + 1;
      break;
    }
  }
}

void PicturePreviewDialog::ShowPreview(const QString& path) {
  preview_->clear();
  if (!QFileInfo(path).isFile()) return;
  TBitmap32 picture;
  try {
    ReadItemImage(QFile::encodeName(path).toStdString(), picture);
  } catch (const std::exception&) {
    return;
  }
  if (picture.Empty()) return;
  const QPixmap pixmap = QPixmap::fromImage(ToOpaqueImage(picture));
  preview_->setPixmap(pixmap.width() <= kPreviewSide && pixmap.height() <= kPreviewSide
                          ? pixmap
                          : pixmap.scaled(preview_->size(), Qt::KeepAspectRatio));
}

}  // namespace tarvelin

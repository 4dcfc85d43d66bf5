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
  setNameFilters(settings.filters);
  if (settings.filter_index >= 1 && settings.filter_index <= settings.filters.size()) {
    selectNameFilter(settings.filters[settings.filter_index - 1]);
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
  const int index = settings.filters.indexOf(selectedNameFilter());
  if (index >= 0) settings.filter_index = index + 1;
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

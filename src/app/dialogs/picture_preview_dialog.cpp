// SPDX-License-Identifier: MIT
#include "app/dialogs/picture_preview_dialog.h"

#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QPixmap>
#include <QSettings>
#include <QTreeView>

#include "app/bitmap_image.h"
#include "app/file_names.h"
#include "files/item_reader.h"

namespace tarvelin {

namespace {

constexpr int kPreviewSide = 160;

// Wide enough for the list's columns fitted to typical entries ("180.5 KiB",
// "Windows BMP image", a date and time) beside the preview.
constexpr QSize kDefaultSize(840, 440);

// Qt's form of a filter: the patterns in parentheses after the description.
QString NameFilter(const PictureFilter& filter) {
  return filter.description + " (" + filter.patterns + ")";
}

}  // namespace

PicturePreviewDialog::PicturePreviewDialog(const TPictureDialog& settings, QWidget* parent)
    : QFileDialog(parent, settings.title),
      size_key_(settings.kind == PictureDialogKind::kOpen ? "dialogs/open/size"
                                                          : "dialogs/save/size"),
      preview_(new QLabel(this)) {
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
  // The folder's entries arrive after the dialog is made.
  if (auto* model = findChild<QFileSystemModel*>()) {
    connect(model, &QFileSystemModel::directoryLoaded, this,
            &PicturePreviewDialog::FitColumnsToEntries);
  }
  const QSize saved = QSettings().value(size_key_).toSize();
  resize(saved.isValid() ? saved : kDefaultSize);
  const QStringList proposed = selectedFiles();
  if (!proposed.isEmpty()) ShowPreview(proposed.front());
}

void PicturePreviewDialog::done(int result) {
  QSettings().setValue(size_key_, size());
  QFileDialog::done(result);
}

void PicturePreviewDialog::FitColumnsToEntries() {
  // Size, type and date; the name column keeps the width the user gives it.
  if (auto* list = findChild<QTreeView*>("treeView")) {
    for (int column = 1; column < list->header()->count(); ++column) {
      list->resizeColumnToContents(column);
    }
  }
}

void PicturePreviewDialog::StoreChoice(TPictureDialog& settings) const {
  const QStringList chosen = selectedFiles();
  settings.file_name = chosen.isEmpty() ? QString() : ShownFileName(chosen.front());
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
    ReadItemImage(CoreFileName(path), picture);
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

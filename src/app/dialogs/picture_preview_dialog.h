// SPDX-License-Identifier: MIT
#pragma once

#include <QFileDialog>
#include <QLabel>

#include "app/dialogs/picture_dialog.h"

namespace tarvelin {

// A file dialog of the picture kind: beside the file list it shows a preview of
// the selected file as the item reader reads it, from the proposed file on. A
// file that cannot be read shows no preview and no error. It opens at the size
// the user last gave a dialog of its kind, or else at one where the list's
// columns, each as wide as its entries, fit beside the preview.
class PicturePreviewDialog : public QFileDialog {
  Q_OBJECT

 public:
  // A dialog with settings's title, filters, selected filter and initial name.
  PicturePreviewDialog(const TPictureDialog& settings, QWidget* parent);

  // Stores the confirmed path and the selected filter in settings.
  void StoreChoice(TPictureDialog& settings) const;

  // Closes the dialog as QFileDialog does, remembering its size for the next
  // dialog of its kind.
  void done(int result) override;

 private:
  void ShowPreview(const QString& path);
  void FitColumnsToEntries();

  QString size_key_;
  QLabel* preview_;
};

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <QFileDialog>
#include <QLabel>

#include "app/picture_dialog.h"

namespace tarvelin {

// A file dialog of the picture kind: beside the file list it shows a preview of
// the selected file as the item reader reads it. A file that cannot be read
// shows no preview and no error.
class PicturePreviewDialog : public QFileDialog {
  Q_OBJECT

 public:
  // A dialog with settings's title, filters, selected filter and initial name.
  PicturePreviewDialog(const TPictureDialog& settings, QWidget* parent);

  // Stores the confirmed path and the selected filter in settings.
  void StoreChoice(TPictureDialog& settings) const;

 private:
  void ShowPreview(const QString& path);

  QLabel* preview_;
};

}  // namespace tarvelin

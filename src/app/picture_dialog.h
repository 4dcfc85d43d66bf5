// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

namespace tarvelin {

enum class PictureDialogKind {
  kOpen,  // no must-exist test: the load action makes its own
  kSave,  // asks before replacing an existing file
};

// The settings of a picture file dialog and what its last confirmed showing left.
// No default extension: a name typed without one comes back as typed.
struct TPictureDialog {
  PictureDialogKind kind = PictureDialogKind::kOpen;
  QString title;
  QStringList filters;   // Qt name filters, "Description (*.a *.b)"
  int filter_index = 1;  // 1-based, as shown first; a confirmed choice keeps the one selected
  QString file_name;     // the initial name; the confirmed path afterwards
  QString initial_dir;   // empty: the folder of file_name, or the dialog's own default
};

}  // namespace tarvelin

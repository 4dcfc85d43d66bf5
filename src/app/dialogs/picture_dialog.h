// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

namespace tarvelin {

enum class PictureDialogKind {
  kOpen,  // no must-exist test: the load action makes its own
  kSave,  // asks before replacing an existing file
};

// One entry of a dialog's filter list: the text that the list shows, exactly,
// and the name patterns that it selects, separated by blanks ("*.bmp *.png").
struct PictureFilter {
  QString description;
  QString patterns;
  bool operator==(const PictureFilter&) const = default;
};

// The settings of a picture file dialog and what its last confirmed showing left.
// No default extension: a name typed without one comes back as typed.
struct TPictureDialog {
  PictureDialogKind kind = PictureDialogKind::kOpen;
  QString title;
  QList<PictureFilter> filters;
  int filter_index = 1;  // 1-based, as shown first; a confirmed choice keeps the one selected
  QString file_name;     // the initial name; the confirmed path afterwards
  QString initial_dir;   // empty: the folder of file_name, or the dialog's own default
};

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "app/picture_dialog.h"

namespace tarvelin {

// Every modal window the program shows goes through here, so that tests answer
// them instead of waiting on a real one.
class UserDialogs {
 public:
  virtual ~UserDialogs() = default;

  // The error box: the application name as caption, an error icon, text as given.
  virtual void ShowError(const QString& text) = 0;

  // A plain message box with an OK button and the application name as caption.
  virtual void ShowMessage(const QString& text) = 0;

  // Shows dialog. On confirmation stores the chosen path in dialog.file_name and
  // the selected filter in dialog.filter_index and returns true; on cancel
  // returns false and leaves dialog unchanged.
  virtual bool Execute(TPictureDialog& dialog) = 0;
};

}  // namespace tarvelin

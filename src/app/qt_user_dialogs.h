// SPDX-License-Identifier: MIT
#pragma once

#include "app/user_dialogs.h"

namespace tarvelin {

// The real modal windows: Qt message boxes and picture file dialogs, each
// centred on the window that is active when it opens.
class QtUserDialogs : public UserDialogs {
 public:
  void ShowError(const QString& text) override;
  void ShowMessage(const QString& text) override;
  bool Execute(TPictureDialog& dialog) override;
};

}  // namespace tarvelin

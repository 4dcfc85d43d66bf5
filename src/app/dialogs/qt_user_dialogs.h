// SPDX-License-Identifier: MIT
#pragma once

#include "app/dialogs/user_dialogs.h"

namespace tarvelin {

// The real modal windows: Qt message boxes, picture file dialogs, the folder
// dialog, the number input dialog, the hue sheet's dialog and the put's, each
// centred on the window that is active when it opens.
class QtUserDialogs : public UserDialogs {
 public:
  void ShowError(const QString& text) override;
  void ShowMessage(const QString& text) override;
  bool Execute(TPictureDialog& dialog) override;
  std::optional<QString> ChooseFolder(const QString& caption, const QString& start) override;
  std::optional<int> AskInteger(const QString& caption, const QString& label, int value, int min,
                                int max) override;
  bool AskHueSheet(HueSheetQuestion& question) override;
  bool AskPutGump(PutGumpQuestion& question) override;
};

}  // namespace tarvelin

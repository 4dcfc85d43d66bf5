// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <optional>

#include "app/dialogs/hue_sheet_question.h"
#include "app/dialogs/picture_dialog.h"
#include "app/features/put_gump/put_gump_question.h"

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

  // A folder dialog titled caption, opening at start: the chosen folder, or
  // nothing when it is cancelled.
  virtual std::optional<QString> ChooseFolder(const QString& caption, const QString& start) = 0;

  // An input dialog titled caption that asks for a whole number in min..max with
  // label, value filled in: the number, or nothing when it is cancelled.
  virtual std::optional<int> AskInteger(const QString& caption, const QString& label, int value,
                                        int min, int max) = 0;

  // Shows the hue sheet's dialog with question's answers proposed. On
  // confirmation stores the answers in question and returns true; on cancel
  // returns false and leaves question unchanged.
  virtual bool AskHueSheet(HueSheetQuestion& question) = 0;

  // Shows the dialog of "Uložit do klienta…" with question's answers proposed,
  // as AskHueSheet does.
  virtual bool AskPutGump(PutGumpQuestion& question) = 0;
};

}  // namespace tarvelin

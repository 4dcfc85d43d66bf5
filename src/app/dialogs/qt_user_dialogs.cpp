// SPDX-License-Identifier: MIT
#include "app/dialogs/qt_user_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "app/dialogs/hue_sheet_dialog.h"
#include "app/dialogs/picture_preview_dialog.h"
#include "app/features/put_gump/put_gump_dialog.h"
#include "app/file_names.h"

namespace tarvelin {

namespace {

// Runs each modal window to its end before returning, with the window active at that moment as its
// parent. Errors and plain messages go through one message box helper and differ only in the icon.
// The picture, hue sheet and put dialogs are built on the stack from the caller's data, which is
// overwritten only after acceptance, so it serves as the proposal first and the result afterwards.
void ShowBox(QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, QApplication::applicationName(), text, QMessageBox::Ok,
                  QApplication::activeWindow());
  // A message quotes file names, which may hold "<" or "&": never read it as markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace

void QtUserDialogs::ShowError(const QString& text) { ShowBox(QMessageBox::Critical, text); }

void QtUserDialogs::ShowMessage(const QString& text) { ShowBox(QMessageBox::NoIcon, text); }

bool QtUserDialogs::Execute(TPictureDialog& dialog) {
  PicturePreviewDialog window(dialog, QApplication::activeWindow());
  if (window.exec() != QDialog::Accepted) return false;
  // Reads the choice out of the finished window, so it has to run before window leaves scope.
  window.StoreChoice(dialog);
  return true;
}

std::optional<QString> QtUserDialogs::ChooseFolder(const QString& caption, const QString& start) {
  const QString folder =
      QFileDialog::getExistingDirectory(QApplication::activeWindow(), caption, start);
  // Qt reports a cancelled folder dialog as an empty string.
  if (folder.isEmpty()) return std::nullopt;
  return ShownFileName(folder);
}

std::optional<int> QtUserDialogs::AskInteger(const QString& caption, const QString& label,
                                             int value, int min, int max) {
  bool ok = false;
  const int number =
      QInputDialog::getInt(QApplication::activeWindow(), caption, label, value, min, max, 1, &ok);
  // Only ok tells a cancel from an answer: getInt returns a number either way, and 0 can be a
  // confirmed one.
  if (!ok) return std::nullopt;
  return number;
}

bool QtUserDialogs::AskHueSheet(HueSheetQuestion& question) {
  HueSheetDialog window(question, QApplication::activeWindow());
  if (window.exec() != QDialog::Accepted) return false;
  question = window.Answers();
  return true;
}

bool QtUserDialogs::AskPutGump(PutGumpQuestion& question) {
  PutGumpDialog window(question, QApplication::activeWindow());
  if (window.exec() != QDialog::Accepted) return false;
  question = window.Answers();
  return true;
}

}  // namespace tarvelin

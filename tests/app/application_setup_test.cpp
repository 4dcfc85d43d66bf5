// SPDX-License-Identifier: MIT
// What every window of the program shares: Qt's own texts in the window's
// language, Czech unless English is chosen.
#include "app/startup/application_setup.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "window_fixture.h"

namespace tarvelin::testing {
namespace {

// A missing box or button gives a placeholder text, so the comparison fails with a readable value
// instead of the test crashing on a null pointer.
QString ButtonText(QDialogButtonBox* box, QDialogButtonBox::StandardButton button) {
  return box && box->button(button) ? box->button(button)->text() : QString("(no button)");
}

TEST(ApplicationSetupTest, QtsOwnDialogsSpeakCzechWithStornoAndOk) {
  QFileDialog files;
  // Qt's own dialog is made of widgets that findChild can reach; a native one would leave the
  // label and button lookups below empty.
  files.setOption(QFileDialog::DontUseNativeDialog);
  // The accept button is Save only in this mode; when opening, the Save case would get "(no
  // button)".
  files.setAcceptMode(QFileDialog::AcceptSave);
  QInputDialog number;
  number.setInputMode(QInputDialog::IntInput);
  QMessageBox box(QMessageBox::Critical, "Tarvelin", "text", QMessageBox::Ok);
  // The names are the object names Qt gives the labels inside its dialog.
  const auto label = [&](const char* name) {
    const auto* found = files.findChild<QLabel*>(name);
    return found ? found->text() : QString("(no label)");
  };
  QDialogButtonBox* file_buttons = files.findChild<QDialogButtonBox*>();
  struct Case {
    const char* what;
    QString shown, czech;
  };
  // An ampersand marks the shortcut letter and is part of the text. The %1 stays in place because
  // translate only looks the sentence up and fills nothing in.
  for (const Case& c : {
           Case{"file dialog's folder", label("lookInLabel"), "Hledat v:"},
           Case{"file dialog's name", label("fileNameLabel"), "Název &souboru:"},
           Case{"file dialog's save", ButtonText(file_buttons, QDialogButtonBox::Save), "&Uložit"},
           Case{"file dialog's cancel", ButtonText(file_buttons, QDialogButtonBox::Cancel),
                "Storno"},
           Case{"input dialog's cancel", number.cancelButtonText(), "Storno"},
           Case{"input dialog's ok", number.okButtonText(), "OK"},
           Case{"message box's ok", box.button(QMessageBox::Ok)->text(), "OK"},
           Case{"replace question",
                QCoreApplication::translate("QFileDialog",
                                            "%1 already exists.\nDo you want to replace it?"),
                "Soubor %1 již existuje.\nChcete jej nahradit?"},
           Case{"file dialog's folder type",
                QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), "Složka"},
       }) {
    EXPECT_EQ(c.shown, c.czech) << c.what;
  }
}

TEST(ApplicationSetupTest, QtsOwnDialogsSpeakEnglishInEnglishAndCzechAgainAfter) {
  // Czech comes second, which tests the switch back and leaves Czech set for tests run later in
  // the same process.
  for (const auto& [language, cancel, look_in] :
       {std::tuple{Language::kEnglish, "Cancel", "Look in:"},
        std::tuple{Language::kCzech, "Storno", "Hledat v:"}}) {
    // The switch comes before the dialogs are made, and each pass makes new ones.
    UseLanguage(language);
    QFileDialog files;
    files.setOption(QFileDialog::DontUseNativeDialog);
    QInputDialog number;
    const auto* label = files.findChild<QLabel*>("lookInLabel");
    // Stops here on a missing label, since the next line dereferences it.
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), look_in);
    EXPECT_EQ(number.cancelButtonText(), cancel);
  }
}

}  // namespace
}  // namespace tarvelin::testing

// SPDX-License-Identifier: MIT
// The real modal windows behind the seam: the boxes' caption, icon and text, and
// what the picture dialog's answer leaves in its settings.
#include "app/dialogs/qt_user_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "window_fixture.h"

namespace tarvelin::testing {
namespace {

// Hands the modal window that opens next to answer, once it is up.
template <typename Window>
void AnswerNextModal(std::function<void(Window&)> answer) {
  // A zero-delay timer fires only when an event loop runs, so this must be armed before the call
  // that opens the window. That call blocks in its own loop, where the timer then finds the window
  // active. The answer may capture the test's locals by reference because they outlive the blocked
  // call, and it has to end the window or the call never returns.
  QTimer::singleShot(0, [answer] {
    auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
    if (window == nullptr) {
      ADD_FAILURE() << "no modal window of the expected kind";
      // Closing a window of the wrong kind lets the blocked call return, so the test fails instead
      // of hanging.
      if (QWidget* other = QApplication::activeModalWidget()) other->close();
      return;
    }
    answer(*window);
  });
}

TEST(QtUserDialogsTest, BoxesShowTheApplicationNameTheirIconAnOkButtonAndTheTextAsIs) {
  struct Case {
    const char* what;
    void (QtUserDialogs::*show)(const QString&);
    QMessageBox::Icon icon;
  };
  // A path that looks like markup must reach the user as it is.
  const QString text = "Cannot open file \"/tmp/<b>a&amp;b</b>.bmp\". No such file or directory.";
  for (const Case& c : {Case{"error box", &QtUserDialogs::ShowError, QMessageBox::Critical},
                        Case{"message box", &QtUserDialogs::ShowMessage, QMessageBox::NoIcon}}) {
    QtUserDialogs dialogs;
    QString caption, shown;
    // Starts as an icon that neither case expects, so a box that was never read fails the check.
    // AutoText and the empty button set below serve the same end.
    QMessageBox::Icon icon = QMessageBox::Question;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::StandardButtons buttons;
    AnswerNextModal<QMessageBox>([&](QMessageBox& box) {
      caption = box.windowTitle();
      shown = box.text();
      icon = box.icon();
      format = box.textFormat();
      buttons = box.standardButtons();
      box.button(QMessageBox::Ok)->click();
    });
    (dialogs.*c.show)(text);
    EXPECT_EQ(caption, "Tarvelin") << c.what;
    EXPECT_EQ(shown, text) << c.what;
    // text() gives back the string whatever the format, so only this check shows that the tags are
    // not rendered as markup.
    EXPECT_EQ(format, Qt::PlainText) << c.what;
    EXPECT_EQ(icon, c.icon) << c.what;
    EXPECT_EQ(buttons, QMessageBox::Ok) << c.what;
  }
}

TEST(QtUserDialogsTest, PictureDialogKeepsAConfirmedChoiceAndLeavesACancelledOneAlone) {
  TempDir dir;
  const QString before = QString::fromStdString(dir.File("before.bmp"));
  // Not there: the open dialog makes no must-exist test.
  const QString chosen = QString::fromStdString(dir.File("chosen.png"));
  // Cancelling runs first, and each pass builds fresh settings, so nothing confirmed in one pass
  // can show up in the other.
  for (const bool confirm : {false, true}) {
    TPictureDialog settings;
    settings.title = "Jméno a umístění obrázku :";
    settings.filters = {{"Všechny podporované formáty (bmp, png)", "*.bmp *.png"},
                        {"Bitmap (*.bmp)", "*.bmp"},
                        {"Portable Network Graphic (*.png)", "*.png"}};
    settings.file_name = before;
    QString initial_name;
    AnswerNextModal<QFileDialog>([&](QFileDialog& dialog) {
      // Read before selectFile replaces the selection. Qt reports forward slashes, hence the
      // conversion to match the native path, and value(0) gives an empty string if nothing is
      // selected.
      initial_name = QDir::toNativeSeparators(dialog.selectedFiles().value(0));
      // Picks the third filter in both passes, so the cancelled pass also has a changed choice
      // that must be discarded.
      dialog.selectNameFilter(dialog.nameFilters().at(2));
      dialog.selectFile(chosen);
      // The dialog's own accept, as its Open button runs it.
      QMetaObject::invokeMethod(&dialog, confirm ? "accept" : "reject");
    });
    QtUserDialogs dialogs;
    EXPECT_EQ(dialogs.Execute(settings), confirm);
    EXPECT_EQ(initial_name, before) << "shown with the current file as its initial name";
    EXPECT_EQ(settings.file_name, confirm ? chosen : before) << confirm;
    // filter_index counts from one: entry 2 of Qt's zero-based list comes back as 3. After a
    // cancel it is still 1, although the dialog had moved to the third filter.
    EXPECT_EQ(settings.filter_index, confirm ? 3 : 1) << confirm;
  }
}

TEST(QtUserDialogsTest, FolderAndNumberDialogsGiveTheAnswerOrNothingWhenCancelled) {
  TempDir dir;
  const QString start = QString::fromStdString(dir.path().string());
  for (const bool confirm : {false, true}) {
    QString title, shown_folder;
    AnswerNextModal<QFileDialog>([&](QFileDialog& dialog) {
      title = dialog.windowTitle();
      shown_folder = QDir::toNativeSeparators(dialog.directory().absolutePath());
      // Nothing is selected first, so accepting answers with the folder the dialog opened in.
      QMetaObject::invokeMethod(&dialog, confirm ? "accept" : "reject");
    });
    QtUserDialogs dialogs;
    const std::optional<QString> folder = dialogs.ChooseFolder("Složka", start);
    EXPECT_EQ(title, "Složka");
    EXPECT_EQ(shown_folder, start);
    EXPECT_EQ(folder, confirm ? std::optional(start) : std::nullopt) << confirm;

    QString label;
    int value = 0, maximum = 0;
    // Armed only after the folder dialog has returned. Set up together with the first, it would
    // fire in that dialog's loop and find the wrong kind of window.
    AnswerNextModal<QInputDialog>([&](QInputDialog& dialog) {
      label = dialog.labelText();
      value = dialog.intValue();
      maximum = dialog.intMaximum();
      // 12 lies within 0 to 40, so it is not clamped, and it differs from the initial 5, so a
      // confirmed result must come from the edited field.
      dialog.setIntValue(12);
      QMetaObject::invokeMethod(&dialog, confirm ? "accept" : "reject");
    });
    const std::optional<int> number = dialogs.AskInteger("Barva", "Číslo:", 5, 0, 40);
    EXPECT_EQ(label, "Číslo:");
    EXPECT_EQ(value, 5);
    EXPECT_EQ(maximum, 40);
    EXPECT_EQ(number, confirm ? std::optional(12) : std::nullopt) << confirm;
  }
}

}  // namespace
}  // namespace tarvelin::testing

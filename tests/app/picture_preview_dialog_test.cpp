// SPDX-License-Identifier: MIT
// The picture dialog: its settings, the preview beside the file list, the choice it keeps.
#include "app/dialogs/picture_preview_dialog.h"

#include <QComboBox>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeView>

#include "window_fixture.h"

namespace tarvelin::testing {
namespace {

// Drives PicturePreviewDialog without a user: the tests build it from a TPictureDialog, reach its
// child widgets by name or type, and read the result from the widgets or through StoreChoice. The
// open tests share the filters below by way of OpenSettings. The size of a closed dialog goes on
// to the next one of its kind through stored settings, so the test about sizes clears them first.
const QList<PictureFilter> kOpenFilters = {
    {"Všechny podporované formáty (bmp, png)", "*.bmp *.png"},
    {"Bitmap (*.bmp)", "*.bmp"},
    {"Portable Network Graphic (*.png)", "*.png"}};

TPictureDialog OpenSettings(const QString& file_name) {
  TPictureDialog settings;
  settings.title = "Jméno a umístění obrázku :";
  settings.filters = kOpenFilters;
  // Counts from 1, so 2 means "Bitmap (*.bmp)", which the combo box holds at index 1.
  settings.filter_index = 2;
  settings.file_name = file_name;
  return settings;
}

TEST(PicturePreviewDialogTest, TakesItsSettingsAndKeepsTheSelectedFilter) {
  TempDir dir;
  const QString item = QString::fromStdString(dir.File("item.bmp"));
  PicturePreviewDialog dialog(OpenSettings(item), nullptr);
  EXPECT_EQ(dialog.windowTitle(), "Jméno a umístění obrázku :");
  // The tests rely on this: only Qt's own dialog has child widgets that findChild can reach.
  EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
  EXPECT_EQ(dialog.fileMode(), QFileDialog::AnyFile) << "no must-exist test";
  EXPECT_TRUE(dialog.defaultSuffix().isEmpty());
  // The list shows each description exactly as written, patterns and all.
  auto* list = dialog.findChild<QComboBox*>("fileTypeCombo");
  ASSERT_NE(list, nullptr);
  QStringList shown;
  for (int i = 0; i < list->count(); ++i) shown << list->itemText(i);
  EXPECT_EQ(shown, (QStringList{"Všechny podporované formáty (bmp, png)", "Bitmap (*.bmp)",
                                "Portable Network Graphic (*.png)"}));
  EXPECT_EQ(list->currentIndex(), 1);
  for (int picked : {3, 1, 2}) {
    list->setCurrentIndex(picked - 1);
    TPictureDialog kept = OpenSettings(item);
    // "kept" starts with index 2, so 3 and 1 can only come from this call.
    dialog.StoreChoice(kept);
    EXPECT_EQ(kept.filter_index, picked);
    EXPECT_EQ(kept.file_name, item);
  }
}

TEST(PicturePreviewDialogTest, SaveKindAsksBeforeReplacingAnExistingFile) {
  TempDir dir;
  // The file has to exist, or there would be nothing to ask about.
  WriteFile(dir.File("out.bmp"), {1});
  TPictureDialog settings;
  settings.kind = PictureDialogKind::kSave;
  settings.filters = {{"Bitmap (*.bmp)", "*.bmp"}};
  settings.initial_dir = QString::fromStdString(dir.path().string());
  settings.file_name = "out.bmp";
  PicturePreviewDialog dialog(settings, nullptr);
  EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
  EXPECT_TRUE(dialog.defaultSuffix().isEmpty());
  QString question;
  bool open_after_no = false;
  // exec() blocks below, so the steps are queued here and run inside its event loop.
  QTimer::singleShot(0, &dialog, [&] {
    // Queued before accept, which does not return while the message box is open; the box's own
    // event loop fires this timer and No gets clicked. If no box appears, the cast gives null and
    // the question stays empty, which fails the check below.
    QTimer::singleShot(0, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        question = box->text();
        box->button(QMessageBox::No)->click();
      }
    });
    // Confirms the proposed name, as the Save button does.
    QMetaObject::invokeMethod(&dialog, "accept");
    // Read after the box is answered and before reject(), which hides the dialog and ends exec().
    open_after_no = dialog.isVisible();
    dialog.reject();
  });
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  EXPECT_TRUE(question.contains("out.bmp")) << question;
  EXPECT_TRUE(open_after_no) << "answering No keeps the dialog open";
}

TEST(PicturePreviewDialogTest, PreviewsReadableFilesAndStaysBlankForOthers) {
  TempDir dir;
  const std::string item = dir.File("item.bmp");
  WriteFile(item, EncodeBmp32(Filled(8, 4, Rgb(10, 200, 30))));
  const std::string broken = dir.File("broken.bmp");
  // Starts like a bitmap but ends after three bytes, so it cannot be decoded.
  WriteFile(broken, {'B', 'M', 0});
  PicturePreviewDialog dialog(OpenSettings({}), nullptr);
  auto* preview = dialog.findChild<QLabel*>("preview");
  ASSERT_NE(preview, nullptr);
  emit dialog.currentChanged(QString::fromStdString(item));
  ASSERT_FALSE(preview->pixmap().isNull());
  EXPECT_EQ(preview->pixmap().size(), QSize(8, 4));
  EXPECT_EQ(preview->pixmap().toImage().pixel(0, 0), qRgb(10, 200, 30));
  // Comes after the readable file on purpose: the picture already shown has to be cleared, not
  // left standing.
  emit dialog.currentChanged(QString::fromStdString(broken));
  EXPECT_TRUE(preview->pixmap().isNull()) << "no preview and no error";
}

TEST(PicturePreviewDialogTest, PreviewsTheProposedFileAtOnce) {
  TempDir dir;
  const std::string item = dir.File("item.bmp");
  WriteFile(item, EncodeBmp32(Filled(8, 4, Rgb(10, 200, 30))));
  PicturePreviewDialog dialog(OpenSettings(QString::fromStdString(item)), nullptr);
  auto* preview = dialog.findChild<QLabel*>("preview");
  ASSERT_NE(preview, nullptr);
  // No currentChanged is emitted here, so the picture must come from the constructor.
  EXPECT_EQ(preview->pixmap().size(), QSize(8, 4));
}

TEST(PicturePreviewDialogTest, OpensWithTheColumnsFittingBesideThePreviewAndKeepsTheSizeGiven) {
  // Drops any size kept by an earlier dialog, which would otherwise decide the opening width
  // measured here.
  QSettings().remove("dialogs");
  TempDir dir;
  const std::string item = dir.File("item.bmp");
  WriteFile(item, EncodeBmp32(Filled(200, 230, Rgb(10, 200, 30))));
  WriteFile(dir.File("other.png"), std::vector<std::uint8_t>(5000, 1));
  {
    PicturePreviewDialog dialog(OpenSettings(QString::fromStdString(item)), nullptr);
    auto* model = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    // The folder is read in the background, so the spy must be listening before show().
    QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
    dialog.show();
    ASSERT_TRUE(loaded.wait(5000));
    QApplication::processEvents();
    auto* list = dialog.findChild<QTreeView*>("treeView");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible()) << "the detailed list";
    const QHeaderView* header = list->header();
    // sizeHintForColumn is public in QAbstractItemView but protected in QTreeView, hence the
    // pointer to the base class.
    const QAbstractItemView* entries = list;
    // Starts after column 0, the file name, whose width is not tested.
    for (int column = 1; column < header->count(); ++column) {
      EXPECT_GE(header->sectionSize(column), entries->sizeHintForColumn(column))
          << "column " << column << " cuts its entries";
    }
    EXPECT_LE(header->length(), list->viewport()->width()) << "a column is cut off at the side";
    dialog.resize(700, 500);
    // The dialog is closed and then destroyed at the end of this block, before the next one looks
    // for the kept size.
    dialog.reject();
  }
  PicturePreviewDialog again(OpenSettings({}), nullptr);
  EXPECT_EQ(again.size(), QSize(700, 500)) << "the size the user gave the last one";
  TPictureDialog save = OpenSettings({});
  save.kind = PictureDialogKind::kSave;
  PicturePreviewDialog save_dialog(save, nullptr);
  EXPECT_NE(save_dialog.size(), QSize(700, 500)) << "each kind keeps its own";
}

}  // namespace
}  // namespace tarvelin::testing

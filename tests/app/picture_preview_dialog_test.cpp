// SPDX-License-Identifier: MIT
// The picture dialog: its settings, the preview beside the file list, the choice it keeps.
#include "app/picture_preview_dialog.h"

#include "window_fixture.h"

namespace tarvelin::testing {
namespace {

TPictureDialog OpenSettings(const QString& file_name) {
  TPictureDialog settings;
  settings.title = "Jméno a umístění obrázku :";
  settings.filters = {"Všechny podporované formáty (bmp, png) (*.bmp *.png)", "Bitmap (*.bmp)",
                      "Portable Network Graphic (*.png)"};
  settings.filter_index = 2;
  settings.file_name = file_name;
  return settings;
}

TEST(PicturePreviewDialogTest, TakesItsSettingsAndKeepsTheSelectedFilter) {
  TempDir dir;
  const QString item = QString::fromStdString(dir.File("item.bmp"));
  PicturePreviewDialog dialog(OpenSettings(item), nullptr);
  EXPECT_EQ(dialog.windowTitle(), "Jméno a umístění obrázku :");
  EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
  EXPECT_EQ(dialog.fileMode(), QFileDialog::AnyFile) << "no must-exist test";
  EXPECT_EQ(dialog.selectedNameFilter(), "Bitmap (*.bmp)");
  EXPECT_TRUE(dialog.defaultSuffix().isEmpty());
  dialog.selectNameFilter("Portable Network Graphic (*.png)");
  TPictureDialog kept = OpenSettings(item);
  dialog.StoreChoice(kept);
  EXPECT_EQ(kept.filter_index, 3);
  EXPECT_EQ(kept.file_name, item);
}

TEST(PicturePreviewDialogTest, PreviewsReadableFilesAndStaysBlankForOthers) {
  TempDir dir;
  const std::string item = dir.File("item.bmp");
  WriteFile(item, EncodeBmp32(Filled(8, 4, Rgb(10, 200, 30))));
  const std::string broken = dir.File("broken.bmp");
  WriteFile(broken, {'B', 'M', 0});
  PicturePreviewDialog dialog(OpenSettings({}), nullptr);
  auto* preview = dialog.findChild<QLabel*>("preview");
  ASSERT_NE(preview, nullptr);
  emit dialog.currentChanged(QString::fromStdString(item));
  ASSERT_FALSE(preview->pixmap().isNull());
  EXPECT_EQ(preview->pixmap().size(), QSize(8, 4));
  EXPECT_EQ(preview->pixmap().toImage().pixel(0, 0), qRgb(10, 200, 30));
  emit dialog.currentChanged(QString::fromStdString(broken));
  EXPECT_TRUE(preview->pixmap().isNull()) << "no preview and no error";
}

}  // namespace
}  // namespace tarvelin::testing

// SPDX-License-Identifier: MIT
// Usage: tarvelin-client-bodies-shot CLIENT_DIR ITEM_FILE OUTPUT.png
// Starts the window with the client's bodies as the program does, with settings
// of its own, chooses CLIENT_DIR as the client folder, skin hue 2 and the
// gargoyle, loads the item, opens the menu "Klient" and saves a picture of the
// window (docs/client_bodies.png, `make screenshot`).
#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "app/dialogs/qt_user_dialogs.h"
#include "app/features/client_feature.h"
#include "app/features/feature_menus.h"
#include "app/form/tform1.h"
#include "app/startup/application_setup.h"
#include "app/startup/body_images.h"

namespace {

// The real boxes, with the folder and the skin hue answered.
class AnsweringDialogs : public tarvelin::QtUserDialogs {
 public:
  explicit AnsweringDialogs(QString folder) : folder_(std::move(folder)) {}
  std::optional<QString> ChooseFolder(const QString&, const QString&) override { return folder_; }
  std::optional<int> AskInteger(const QString&, const QString&, int, int, int) override {
    return 2;
  }

 private:
  QString folder_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: tarvelin-client-bodies-shot CLIENT_DIR ITEM_FILE OUTPUT.png\n");
    return 2;
  }
  tarvelin::SetUpApplication(application);
  // The chosen folder is remembered: never in the user's own settings.
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  tarvelin::HueTable hues;
  AnsweringDialogs dialogs(QString::fromLocal8Bit(argv[1]));
  // No hues.mul beside this program: the client's is read.
  tarvelin::TForm1 form(hues, "", tarvelin::LoadBodyImages(), dialogs);
  tarvelin::ClientFeature feature(form);
  form.move(10, 10);
  form.show();
  QTest::qWait(300);
  feature.mnChooseClient->trigger();
  feature.mnSkinHue->trigger();
  feature.mnGargoyle->trigger();
  form.LoadItemFile(argv[2]);
  QMenu* menu = tarvelin::ClientMenu(form);
  const QRect title = form.menuBar()->actionGeometry(menu->menuAction());
  menu->popup(form.menuBar()->mapToGlobal(title.bottomLeft()));
  QTest::qWait(500);
  const QRect area = form.frameGeometry();
  const QPixmap shot =
      form.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
  menu->hide();
  if (!shot.save(argv[3])) {
    std::fprintf(stderr, "cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}

// SPDX-License-Identifier: MIT
// Usage: tarvelin-client-bodies-shot CLIENT_DIR ITEM_FILE OUTPUT.png
// Starts the window with the client's bodies as the program does, with settings
// of its own, chooses CLIENT_DIR as the client folder, skin hue 2 and the
// gargoyle, loads the item, opens the menu "Klient" and saves a picture of the
// window (docs/client_bodies.png, `make screenshot`).
#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <cstdio>

#include "app/features/feature_menus.h"
#include "app/startup/application_setup.h"
#include "shot_support/client_shot.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: tarvelin-client-bodies-shot CLIENT_DIR ITEM_FILE OUTPUT.png\n");
    return 2;
  }
  tarvelin::SetUpApplication(application);
  tarvelin::shots::ClientShot shot(argv[1], 2);
  tarvelin::TForm1& form = shot.Form();
  tarvelin::ClientFeature& feature = shot.Client();
  feature.mnSkinHue->trigger();
  feature.mnGargoyle->trigger();
  form.LoadItemFile(argv[2]);
  QMenu* menu = tarvelin::ClientMenu(form);
  const QRect title = form.menuBar()->actionGeometry(menu->menuAction());
  menu->popup(form.menuBar()->mapToGlobal(title.bottomLeft()));
  QTest::qWait(500);
  const QRect area = form.frameGeometry();
  const QPixmap picture =
      form.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
  menu->hide();
  if (!picture.save(argv[3])) {
    std::fprintf(stderr, "cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}

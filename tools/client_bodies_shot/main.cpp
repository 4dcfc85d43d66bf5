// SPDX-License-Identifier: MIT
// Usage: tarvelin-client-bodies-shot CLIENT_DIR ITEM_FILE OUTPUT.png
// Starts the window with the client's bodies as the program does, with settings
// of its own, chooses CLIENT_DIR as the client folder, skin hue 2 and the
// gargoyle, loads the item, opens the menu "Klient" and saves a picture of the
// window (docs/client_bodies.png, `make screenshot`).
#include <QApplication>
#include <cstdio>

#include "app/features/feature_menus.h"
#include "app/startup/application_setup.h"
#include "shot_support/client_shot.h"
#include "shot_support/menu_picture.h"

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
  return tarvelin::shots::SaveWindowWithMenu(form, *tarvelin::ClientMenu(form), argv[3]);
}

// SPDX-License-Identifier: MIT
// Usage: tarvelin-game-view-shot HUES_FILE ITEM_FILE OUTPUT.png
// Starts the window with its "Zobrazení" and "Klient" menus as the program
// does, with settings of its own, loads the item with "Partial hue" 20, ticks
// "Jako ve hře" and "Zvýraznit rozdíly", puts the mouse over the item, opens
// "Zobrazení" and saves a picture of the window (docs/game_view.png,
// `make screenshot`).
#include <QApplication>
#include <cstdio>

#include "app/features/client_feature.h"
#include "app/features/feature_menus.h"
#include "app/features/game_view_feature.h"
#include "app/features/hue_browser_feature.h"
#include "app/features/language_feature.h"
#include "app/startup/application_setup.h"
#include "shot_support/client_shot.h"
#include "shot_support/menu_picture.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: tarvelin-game-view-shot HUES_FILE ITEM_FILE OUTPUT.png\n");
    return 2;
  }
  tarvelin::SetUpApplication(application);
  const tarvelin::shots::OwnSettings settings;
  tarvelin::HueTable hues;
  tarvelin::QtUserDialogs dialogs;
  tarvelin::TForm1 form(hues, argv[1], tarvelin::LoadBodyImages(), dialogs);
  // The menus' features in the program's order.
  tarvelin::HueBrowserFeature browser(form);
  tarvelin::GameViewFeature game_view(form);
  tarvelin::LanguageFeature language(form);
  tarvelin::ClientFeature client(form);
  form.move(10, 10);
  form.show();
  QTest::qWait(300);
  form.LoadItemFile(argv[2]);
  form.CheckBox->click();
  form.HueNumber->SetValue(20);
  game_view.mnGameView->trigger();
  game_view.mnMarkDifferences->trigger();
  QTest::mouseMove(form.Image, QPoint(81, 84));
  QTest::qWait(200);
  return tarvelin::shots::SaveWindowWithMenu(form, *tarvelin::ViewMenu(form), argv[3]);
}

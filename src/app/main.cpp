// SPDX-License-Identifier: MIT
#include <QApplication>
#include <optional>

#include "app/application_setup.h"
#include "app/body_images.h"
#include "app/client_feature.h"
#include "app/game_view_feature.h"
#include "app/hue_browser.h"
#include "app/hue_sheet_saver.h"
#include "app/item_drop.h"
#include "app/item_file_watch.h"
#include "app/qt_user_dialogs.h"
#include "app/recent_files.h"
#include "app/session_bus_warm_up.h"
#include "app/startup_item.h"
#include "app/startup_work.h"
#include "app/tform1.h"
#include "colour/hue_table.h"

int main(int argc, char** argv) {
  tarvelin::StartupWork startup_work;
  QApplication application(argc, argv);
  const tarvelin::SessionBusWarmUp session_bus;
  tarvelin::SetUpApplication(application);
  // Declared before the window, so the hue table is released after the window is gone.
  tarvelin::HueTable hues;
  tarvelin::QtUserDialogs dialogs;
  tarvelin::TForm1 Form1(hues, tarvelin::ProgramHuesPath(), startup_work.TakeBodies(), dialogs);
  tarvelin::HueBrowser hue_browser(Form1);
  tarvelin::GameViewFeature game_view(Form1);
  tarvelin::HueSheetSaver hue_sheet_saver(Form1);
  tarvelin::RecentFiles recent(Form1);
  tarvelin::ItemFileWatch watch(Form1);
  tarvelin::ItemDrop drop(Form1);
  // Before the item of the command line, so that a client's hues.mul is read first.
  tarvelin::ClientFeature client_feature(Form1);
  std::optional<tarvelin::StartupItem> startup_item;
  if (const auto item = tarvelin::ItemArgument(QCoreApplication::arguments())) {
    startup_item.emplace(Form1, *item);
  }
  Form1.show();
  return application.exec();
}

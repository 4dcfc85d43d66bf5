// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QObject>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/dialogs/qt_user_dialogs.h"
#include "app/features/client_feature.h"
#include "app/features/dress/dress_feature.h"
#include "app/features/drop_feature.h"
#include "app/features/file_watch_feature.h"
#include "app/features/game_view_feature.h"
#include "app/features/hue_browser_feature.h"
#include "app/features/hue_sheet_feature.h"
#include "app/features/language_feature.h"
#include "app/features/put_gump/put_gump_feature.h"
#include "app/features/recent_files_feature.h"
#include "app/form/tform1.h"
#include "app/startup/application_setup.h"
#include "app/startup/command_line.h"
#include "app/startup/language.h"
#include "app/startup/session_bus_warm_up.h"
#include "app/startup/startup_item.h"
#include "app/startup/startup_work.h"
#include "base/error.h"
#include "colour/hue_table.h"

int main(int argc, char** argv) {
  if (tarvelin::AsksForHelp(argc, argv)) {
    std::fwrite(tarvelin::kUsage.data(), 1, tarvelin::kUsage.size(), stdout);
    return 0;
  }
  std::optional<tarvelin::Language> language;
  try {
    language = tarvelin::TakeLanguageArgument(argc, argv);
  } catch (const tarvelin::Error& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 2;
  }
  tarvelin::StartupWork startup_work;
  QApplication application(argc, argv);
  const tarvelin::SessionBusWarmUp session_bus;
  tarvelin::SetUpApplication(application, language);
  // Declared before the window, so the hue table is released after the window is gone.
  tarvelin::HueTable hues;
  tarvelin::QtUserDialogs dialogs;
  tarvelin::TForm1 Form1(hues, tarvelin::ProgramHuesPath(), startup_work.TakeBodies(), dialogs);
  // The features beyond the base window, made in this order (the order of their
  // menu items) and gone in the reverse one, before the window. The client's
  // comes last, so that a client's hues.mul is read before the item of the
  // command line.
  const std::unique_ptr<QObject> features[] = {
      std::make_unique<tarvelin::HueBrowserFeature>(Form1),
      std::make_unique<tarvelin::GameViewFeature>(Form1),
      std::make_unique<tarvelin::LanguageFeature>(Form1),
      std::make_unique<tarvelin::HueSheetFeature>(Form1),
      std::make_unique<tarvelin::RecentFilesFeature>(Form1),
      std::make_unique<tarvelin::FileWatchFeature>(Form1),
      std::make_unique<tarvelin::DropFeature>(Form1),
      std::make_unique<tarvelin::ClientFeature>(Form1),
  };
  // The dressed paperdoll follows the client's bodies, the last feature, and goes first.
  tarvelin::DressFeature dress(
      Form1, static_cast<tarvelin::ClientFeature&>(*features[std::size(features) - 1]));
  // Its items come after the dressing's; it reads the client's files again after a put.
  tarvelin::PutGumpFeature put_gump(
      Form1, static_cast<tarvelin::ClientFeature&>(*features[std::size(features) - 1]));
  std::optional<tarvelin::StartupItem> startup_item;
  const QStringList arguments = QCoreApplication::arguments();
  if (const QString note = tarvelin::IgnoredArgumentsNote(arguments); !note.isEmpty()) {
    std::fprintf(stderr, "%s\n", note.toLocal8Bit().constData());
  }
  if (const auto item = tarvelin::ItemArgument(arguments)) {
    startup_item.emplace(Form1, *item);
  }
  Form1.show();
  return application.exec();
}

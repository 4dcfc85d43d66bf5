// SPDX-License-Identifier: MIT
// One QApplication for all the window's tests, on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "app/startup/application_setup.h"

int main(int argc, char** argv) {
  // ctest's discovery runs the program without the tests' environment.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  tarvelin::SetUpApplication(application);
  // Settings go to a folder of this run's own, never to the user's: as files,
  // also on Windows, whose own settings (the registry) every process shares.
  const QTemporaryDir settings;
  QSettings::setDefaultFormat(QSettings::IniFormat);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
  return RUN_ALL_TESTS();
}

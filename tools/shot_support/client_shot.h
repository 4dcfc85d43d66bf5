// SPDX-License-Identifier: MIT
// The start of the screenshots of a client folder (`make screenshot`).
#pragma once

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "app/dialogs/qt_user_dialogs.h"
#include "app/features/client_feature.h"
#include "app/form/tform1.h"
#include "app/startup/body_images.h"

namespace tarvelin::shots {

// The real boxes, with the folder and every number asked for answered.
class AnsweringDialogs : public QtUserDialogs {
 public:
  AnsweringDialogs(QString folder, int number) : folder_(std::move(folder)), number_(number) {}
  std::optional<QString> ChooseFolder(const QString&, const QString&) override { return folder_; }
  std::optional<int> AskInteger(const QString&, const QString&, int, int, int) override {
    return number_;
  }

 private:
  QString folder_;
  int number_;
};

// The settings of a folder of their own while it lives, as files (also on
// Windows): what the window remembers never goes into the user's.
class OwnSettings {
 public:
  OwnSettings() {
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_.path());
  }

 private:
  QTemporaryDir folder_;
};

// The window with the client's bodies as the program starts it, shown at 10, 10
// with folder chosen through "Klient"; its number dialogs answer number.
class ClientShot {
 public:
  ClientShot(const char* folder, int number)
      : dialogs_(QString::fromLocal8Bit(folder), number),
        // No hues.mul beside this program: the client's is read.
        form_(hues_, "", LoadBodyImages(), dialogs_),
        client_(form_) {
    form_.move(10, 10);
    form_.show();
    QTest::qWait(300);
    client_.mnChooseClient->trigger();
  }

  TForm1& Form() { return form_; }
  ClientFeature& Client() { return client_; }

 private:
  OwnSettings settings_;
  HueTable hues_;
  AnsweringDialogs dialogs_;
  TForm1 form_;
  ClientFeature client_;
};

}  // namespace tarvelin::shots

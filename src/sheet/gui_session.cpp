// SPDX-License-Identifier: MIT
#include "sheet/gui_session.h"

#include <QGuiApplication>

namespace tarvelin {

namespace {

char kProgram[] = "tarvelin-cli";
char kPlatformOption[] = "-platform";
// A platform without a screen, with the system's fonts: on Windows the offscreen
// one has none (it reads font files from Qt's own folder), the minimal one asks
// Windows for them.
#ifdef _WIN32
char kNoScreen[] = "minimal:enable_fonts";
#else
char kNoScreen[] = "offscreen";
#endif

// Qt's notes about its own set-up (a missing runtime folder and the like) are
// not the user's business; the core prints nothing.
void DropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

GuiSession::GuiSession() : argv_{kProgram, kPlatformOption, kNoScreen, nullptr} {
  if (QCoreApplication::instance() == nullptr) {
    previous_handler_ = qInstallMessageHandler(DropMessage);
    application_ = std::make_unique<QGuiApplication>(argc_, argv_);
  }
}

GuiSession::~GuiSession() {
  if (!application_) return;
  application_.reset();
  qInstallMessageHandler(previous_handler_);
}

}  // namespace tarvelin

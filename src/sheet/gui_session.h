// SPDX-License-Identifier: MIT
#pragma once

#include <QtMessageHandler>
#include <memory>

class QGuiApplication;

namespace tarvelin {

// Qt draws text only while a QGuiApplication exists. A GuiSession makes sure
// one does while it lives: when there is none, it starts one on the offscreen
// platform, so that no display is needed, and ends it when it goes, keeping
// Qt's own messages off stderr meanwhile. Create it on the thread that draws,
// before any drawing of text.
class GuiSession {
 public:
  GuiSession();
  ~GuiSession();
  GuiSession(const GuiSession&) = delete;
  GuiSession& operator=(const GuiSession&) = delete;

 private:
  int argc_ = 3;
  char* argv_[4];
  std::unique_ptr<QGuiApplication> application_;
  QtMessageHandler previous_handler_ = nullptr;
};

}  // namespace tarvelin

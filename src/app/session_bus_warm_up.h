// SPDX-License-Identifier: MIT
#pragma once

#include <thread>

namespace tarvelin {

// Connects to the session bus on a thread of its own. The window's menu bar
// asks the bus whether the desktop shows menus in a bar of its own; with the
// connection made meanwhile it waits only for the answer, not for the
// connection (or, without a bus, for the failed search for one). Made once the
// QApplication exists; gone before it is.
class SessionBusWarmUp {
 public:
  SessionBusWarmUp();
  // Waits for the connection to be made or to fail.
  ~SessionBusWarmUp();
  SessionBusWarmUp(const SessionBusWarmUp&) = delete;
  SessionBusWarmUp& operator=(const SessionBusWarmUp&) = delete;

 private:
  std::thread connecting_;
};

}  // namespace tarvelin

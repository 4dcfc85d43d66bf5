// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "base/work_threads.h"

namespace tarvelin {

// Connects to the session bus beside the main thread. The window's menu bar
// asks the bus whether the desktop shows menus in a bar of its own; with the
// connection made meanwhile it waits only for the answer, not for the
// connection (or, without a bus, for the failed search for one). Made once the
// QApplication exists; waits for the connection to be made or to fail as it
// goes, before the QApplication does.
class SessionBusWarmUp {
 public:
  SessionBusWarmUp();

 private:
  std::optional<BackgroundTask> connecting_;
};

}  // namespace tarvelin

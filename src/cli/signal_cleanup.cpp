// SPDX-License-Identifier: MIT
#include "cli/signal_cleanup.h"

#include <signal.h>

#include "base/safe_file_writer.h"

namespace tarvelin {

namespace {

// SA_RESETHAND has put the default action back, and the signal stays blocked
// until the handler returns, so raising it again ends the program then.
void RemoveTemporaryAndEnd(int signal_number) {
  RemovePendingTemporary();
  ::raise(signal_number);
}

}  // namespace

void RemoveTemporaryOnSignals() {
  for (const int signal_number : {SIGINT, SIGTERM}) {
    struct sigaction old_action {};
    if (::sigaction(signal_number, nullptr, &old_action) != 0 || old_action.sa_handler == SIG_IGN) {
      continue;
    }
    struct sigaction action {};
    action.sa_handler = RemoveTemporaryAndEnd;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal_number, &action, nullptr);
  }
}

}  // namespace tarvelin

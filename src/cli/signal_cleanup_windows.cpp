// SPDX-License-Identifier: MIT
#include <windows.h>

#include "base/safe_file_writer.h"
#include "cli/signal_cleanup.h"

namespace tarvelin {

namespace {

// Runs on a thread of the system's own; returning FALSE hands the event on to
// the default handler, which ends the program as it otherwise would.
BOOL WINAPI RemoveTemporaryAndEnd(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      RemovePendingTemporary();
      break;
    default:
      break;
  }
  return FALSE;
}

}  // namespace

// Ctrl+C, Ctrl+Break and the console's closing are Windows' SIGINT and SIGTERM.
void RemoveTemporaryOnSignals() { ::SetConsoleCtrlHandler(RemoveTemporaryAndEnd, TRUE); }

}  // namespace tarvelin

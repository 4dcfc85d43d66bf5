// SPDX-License-Identifier: MIT
#include "cli/signal_cleanup.h"

#include <signal.h>

#include <vector>

#include "base/safe_file_writer.h"

namespace tarvelin {

namespace {

// SA_RESETHAND has put the default action back, and the signal stays blocked
// until the handler returns, so raising it again ends the program then.
void RemoveTemporaryAndEnd(int signal_number) {
  RemovePendingTemporary();
  ::raise(signal_number);
}

// The signals whose default action ends the program and that arrive from
// outside it; a fault of the program's own (SIGSEGV, SIGABRT...) is left alone.
std::vector<int> EndingSignals() {
  std::vector<int> signals = {SIGHUP,  SIGINT,    SIGQUIT, SIGTERM, SIGPIPE, SIGALRM, SIGUSR1,
                              SIGUSR2, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGPOLL, SIGPWR};
  for (int real_time = SIGRTMIN; real_time <= SIGRTMAX; ++real_time) signals.push_back(real_time);
  return signals;
}

}  // namespace

void RemoveTemporaryOnSignals() {
  const std::vector<int> signals = EndingSignals();
  // One clean-up at a time: a second signal waits until the first has ended the program.
  sigset_t all_of_them;
  sigemptyset(&all_of_them);
  for (const int signal_number : signals) sigaddset(&all_of_them, signal_number);
  for (const int signal_number : signals) {
    struct sigaction old_action {};
    if (::sigaction(signal_number, nullptr, &old_action) != 0 || old_action.sa_handler == SIG_IGN) {
      continue;
    }
    struct sigaction action {};
    action.sa_handler = RemoveTemporaryAndEnd;
    action.sa_flags = SA_RESETHAND;
    action.sa_mask = all_of_them;
    ::sigaction(signal_number, &action, nullptr);
  }
}

}  // namespace tarvelin

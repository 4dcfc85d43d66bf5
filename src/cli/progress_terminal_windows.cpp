// SPDX-License-Identifier: MIT
#include <windows.h>

#include "cli/progress_terminal.h"

namespace tarvelin {

namespace {

// The console's mode before the progress line, given back at the end.
DWORD mode_before = 0;

}  // namespace

// A console shows escape sequences as text unless its mode asks otherwise; one
// that refuses (before Windows 10) gets no progress line rather than garbage.
ProgressTerminal::ProgressTerminal() {
  const HANDLE console = ::GetStdHandle(STD_ERROR_HANDLE);
  DWORD mode = 0;
  if (console == INVALID_HANDLE_VALUE || !::GetConsoleMode(console, &mode)) return;
  mode_before = mode;
  shown_ = ::SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

ProgressTerminal::~ProgressTerminal() {
  if (shown_) ::SetConsoleMode(::GetStdHandle(STD_ERROR_HANDLE), mode_before);
}

}  // namespace tarvelin

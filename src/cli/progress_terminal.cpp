// SPDX-License-Identifier: MIT
#include "cli/progress_terminal.h"

#include <unistd.h>

namespace tarvelin {

// Tests stderr once, at construction; the destructor has nothing to restore.
ProgressTerminal::ProgressTerminal() : shown_(::isatty(STDERR_FILENO) == 1) {}

ProgressTerminal::~ProgressTerminal() = default;

}  // namespace tarvelin

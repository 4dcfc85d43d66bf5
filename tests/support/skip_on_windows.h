// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

// Ends a test on Windows as skipped, with the reason: for cases about what only
// POSIX systems have (fork, FIFOs, permission bits, signals, /proc).
#ifdef _WIN32
#define TARVELIN_SKIP_ON_WINDOWS(reason) GTEST_SKIP() << (reason)
#else
#define TARVELIN_SKIP_ON_WINDOWS(reason) static_cast<void>(0)
#endif

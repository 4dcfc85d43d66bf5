// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "base/work_threads.h"

namespace tarvelin {

// Starts reading the system's font configuration beside the main thread, where
// the system has one to read before Qt asks for its first font; the task to
// wait for, or nothing.
std::optional<BackgroundTask> StartReadingFontConfiguration();

}  // namespace tarvelin

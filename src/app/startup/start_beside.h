// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>

#include "base/work_threads.h"

namespace tarvelin {

// Starts task on a thread of its own and gives the running task, which is
// waited for when it goes. When no thread can be started, runs task here at
// once (raising what it raises) and gives nothing to wait for: the start is
// slower, never refused.
std::optional<BackgroundTask> StartBeside(const std::function<void()>& task);

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "app/startup/start_beside.h"

#include <system_error>

namespace tarvelin {

// Builds the running task in place; when that raises system_error, the handler runs task itself,
// and its errors reach the caller.
std::optional<BackgroundTask> StartBeside(const std::function<void()>& task) {
  try {
    return std::optional<BackgroundTask>(std::in_place, task);
  } catch (const std::system_error&) {
    task();
    return std::nullopt;
  }
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "app/form/handler_runner.h"

#include <QCoreApplication>
#include <QString>
#include <new>
#include <utility>

#include "base/error.h"

namespace tarvelin {

// Counts running handlers in depth_ and parks a nested failure in nested_error_ until Nested
// rethrows it or the outermost Run shows it.
void HandlerRunner::Run(const std::function<void()>& handler) {
  ++depth_;
  try {
    handler();
  } catch (...) {
    --depth_;
    // Already decremented: a failure at depth 2 leaves 1 and is kept, one at depth 1 leaves 0 and
    // is shown.
    if (depth_ > 0) {
      nested_error_ = std::current_exception();
    } else {
      nested_error_ = nullptr;
      ShowError(std::current_exception());
    }
    return;
  }
  --depth_;
  // A nested error that no Nested() raised still has to be reported once.
  if (depth_ == 0 && nested_error_) ShowError(std::exchange(nested_error_, nullptr));
}

void HandlerRunner::Pump() {
  // Depth 0 makes pumped handlers outermost; the pumping handler's depth and pending error are
  // restored afterwards.
  const int depth = std::exchange(depth_, 0);
  std::exception_ptr pending = std::exchange(nested_error_, nullptr);
  QCoreApplication::processEvents();
  depth_ = depth;
  nested_error_ = std::move(pending);
}

void HandlerRunner::RaiseNestedError() {
  // Cleared before the throw, so it is not reported twice.
  if (nested_error_) std::rethrow_exception(std::exchange(nested_error_, nullptr));
}

void HandlerRunner::ShowError(const std::exception_ptr& error) {
  std::string message;
  try {
    std::rethrow_exception(error);
  } catch (const std::bad_alloc&) {
    message = kNotEnoughMemory;
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
    message = "Unknown error";
  }
  dialogs_.ShowError(QString::fromStdString(FormatErrorMessage(message)));
}

}  // namespace tarvelin

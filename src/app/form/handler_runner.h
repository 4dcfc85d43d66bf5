// SPDX-License-Identifier: MIT
#pragma once

#include <exception>
#include <functional>

#include "app/dialogs/user_dialogs.h"

namespace tarvelin {

// Runs the window's event handlers. An error that escapes a handler ends it and
// every handler it is nested in, and the outermost one shows it in the error box;
// the program then goes on with the state the handlers left.
//
// Errors never travel through Qt's event dispatch: a nested handler's error is
// kept while Qt unwinds its own call, and the outer handler raises it again as
// soon as the change that ran the nested one returns (Nested).
class HandlerRunner {
 public:
  explicit HandlerRunner(UserDialogs& dialogs) : dialogs_(dialogs) {}
  HandlerRunner(const HandlerRunner&) = delete;
  HandlerRunner& operator=(const HandlerRunner&) = delete;

  // Runs handler as the handler of a control event. Raises nothing.
  void Run(const std::function<void()>& handler);

  // Makes a change to a control from inside a handler. The change raises that
  // control's handler at once, nested; if the nested handler failed, its error is
  // raised here, in the outer handler, so that it ends too.
  template <typename Change>
  void Nested(Change&& change) {
    change();
    RaiseNestedError();
  }

  // Processes the pending events once, so that their handlers run to completion.
  // Each of them is outermost for its errors: it shows its own error box, and the
  // handler that pumped goes on.
  void Pump();

 private:
  void RaiseNestedError();
  void ShowError(const std::exception_ptr& error);

  UserDialogs& dialogs_;
  int depth_ = 0;
  std::exception_ptr nested_error_;
};

}  // namespace tarvelin

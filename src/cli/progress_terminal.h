// SPDX-License-Identifier: MIT
#pragma once

namespace tarvelin {

// Where batch may show its progress line, which it rewrites in place with
// "\r\033[K": the program's stderr when that is a terminal. A Windows console
// is asked to obey such escape sequences for as long as the object lives.
class ProgressTerminal {
 public:
  ProgressTerminal();
  ~ProgressTerminal();
  ProgressTerminal(const ProgressTerminal&) = delete;
  ProgressTerminal& operator=(const ProgressTerminal&) = delete;

  // Whether stderr is such a terminal.
  bool shown() const { return shown_; }

 private:
  bool shown_ = false;
};

}  // namespace tarvelin

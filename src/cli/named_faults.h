// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <utility>

#include "base/error.h"

namespace tarvelin {

// The readers and writers say only "Stream read error" or "Stream write error"
// when a file fails part-way (it shrank, the disk is full); the window shows
// those words as they are, and tarvelin-cli adds which file it was.

// error naming path when it is one of those two, else error itself:
// "Stream write error writing "<path>"." and "Stream read error reading "<path>".".
Error NameStreamFault(const Error& error, const std::string& path);

// The result of step(), whose reads or writes all go to the file at path, with
// a stream fault of it raised naming path.
template <typename Step>
decltype(auto) NamingStreamFaults(const std::string& path, Step&& step) {
  try {
    return std::forward<Step>(step)();
  } catch (const Error& error) {
    throw NameStreamFault(error, path);
  }
}

}  // namespace tarvelin

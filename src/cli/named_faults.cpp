// SPDX-License-Identifier: MIT
#include "cli/named_faults.h"

#include <string_view>

namespace tarvelin {

namespace {

// Recognises the two stream faults by their exact text and adds the path; a message that already
// names one no longer matches, so it is not extended twice.
constexpr std::string_view kStreamWriteError = "Stream write error";

}  // namespace

Error NameStreamFault(const Error& error, const std::string& path) {
  const std::string_view message = error.what();
  if (message == kStreamWriteError)
    return Error(std::string(message) + " writing \"" + path + "\".");
  if (message == kStreamReadError)
    return Error(std::string(message) + " reading \"" + path + "\".");
  return error;
}

}  // namespace tarvelin

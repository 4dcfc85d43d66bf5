// SPDX-License-Identifier: MIT
#include "base/error.h"

#include <cstring>

namespace tarvelin {

namespace {

std::string SystemReason(int errno_value) { return std::strerror(errno_value); }

}  // namespace

Error CannotOpenFileError(const std::string& path, int errno_value) {
  return Error("Cannot open file \"" + path + "\". " + SystemReason(errno_value));
}

Error CannotCreateFileError(const std::string& path, int errno_value) {
  return Error("Cannot create file \"" + path + "\". " + SystemReason(errno_value));
}

std::string FormatErrorMessage(const std::string& message) {
  // Compared as an unsigned byte, so the last byte of a UTF-8 letter sorts after "." too.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

namespace tarvelin {

// The one error type of the core. Its message is the text the user sees, exactly.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// The message of a read that ends before the bytes it needs.
inline constexpr const char* kStreamReadError = "Stream read error";

// The message the front ends show when an allocation fails (std::bad_alloc).
inline constexpr const char* kNotEnoughMemory = "Not enough memory to complete the operation";

// "Cannot open file "<path>". <reason>", the reason being the system's text for errno_value.
Error CannotOpenFileError(const std::string& path, int errno_value);

// "Cannot create file "<path>". <reason>".
Error CannotCreateFileError(const std::string& path, int errno_value);

// The message as the error box shows it: a full stop is added when the last
// character sorts after ".".
std::string FormatErrorMessage(const std::string& message);

}  // namespace tarvelin

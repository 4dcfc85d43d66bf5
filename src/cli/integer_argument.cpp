// SPDX-License-Identifier: MIT
#include "cli/integer_argument.h"

#include <charconv>

namespace tarvelin {

// Parses with from_chars and requires it to use the whole text, so "12x", "+5", " 5" and values
// beyond int give nothing.
std::optional<int> IntegerArgument(const std::string& text, int min, int max) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || value < min || value > max) {
    return std::nullopt;
  }
  return value;
}

}  // namespace tarvelin

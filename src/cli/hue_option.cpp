// SPDX-License-Identifier: MIT
#include "cli/hue_option.h"

#include "image/hue_number.h"

namespace tarvelin {

// Turns hue text into a bounded number. "-5" and "+12" pass the character check, "" and a lone "-"
// do not; ClampHueNumber bounds the value instead of refusing it.
std::optional<std::int32_t> HueNumberOfText(const std::string& text) {
  const std::size_t first_digit = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
  if (text.size() == first_digit ||
      text.find_first_not_of("0123456789", first_digit) != std::string::npos) {
    return std::nullopt;
  }
  return ClampHueNumber(IntegerValueOf(text));
}

}  // namespace tarvelin

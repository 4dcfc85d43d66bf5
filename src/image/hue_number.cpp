// SPDX-License-Identifier: MIT
#include "image/hue_number.h"

#include <algorithm>
#include <charconv>

namespace tarvelin {

std::int32_t IntegerValueOf(std::string_view text) {
  // from_chars takes no leading "+", which a typed number may have.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return 0;
  return value;
}

std::int32_t ClampHueNumber(std::int32_t n) { return std::clamp(n, kMinHueNumber, kMaxHueNumber); }

}  // namespace tarvelin

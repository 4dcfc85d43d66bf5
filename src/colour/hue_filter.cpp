// SPDX-License-Identifier: MIT
#include "colour/hue_filter.h"

#include <algorithm>
#include <string>

namespace tarvelin {

namespace {

// Selects hue numbers for a typed filter by walking the table once in ascending order and testing
// either the number's leading digits or the name.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  return std::search(text.begin(), text.end(), part.begin(), part.end(),
                     [](char a, char b) { return Lower(a) == Lower(b); }) != text.end();
}

}  // namespace

std::vector<std::int32_t> FilterHues(const HueTable& table, std::string_view filter) {
  std::vector<std::int32_t> hues;
  const std::int32_t count = table.HueCount();
  const bool by_number = IsDigits(filter);
  for (std::int32_t n = 1; n <= count; ++n) {
    // In a table of 16 hues, "1" gives 1 and 10 to 16, while "01" gives none, because to_string
    // writes no leading zeros.
    const bool admitted = filter.empty() ? true
                          : by_number    ? std::to_string(n).starts_with(filter)
                                         : ContainsIgnoringCase(table.HueName(n), filter);
    if (admitted) hues.push_back(n);
  }
  return hues;
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "sheet/hue_list.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <map>

namespace tarvelin {

namespace {

// The pieces as one string. (Chains of + on literals set off a false
// -Wrestrict warning in GCC 12.)
std::string Joined(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const std::string_view piece : pieces) text += piece;
  return text;
}

// Strips spaces only, so a tab stays in the text and later fails the digit check.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Quoted(std::string_view text) { return Joined({"\"", text, "\""}); }

// The hue number that text spells, or nothing with error set.
std::optional<std::int32_t> HueOf(std::string_view text, std::string_view entry,
                                  std::int32_t max_hue, std::string& error) {
  const std::string_view digits = Trimmed(text);
  std::int64_t value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, result] = std::from_chars(digits.data(), end, value);
  // from_chars also accepts a leading minus, so the digits are checked separately; otherwise the
  // second half of "1--5" would parse as -5.
  const bool all_digits =
      !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
  // A number too long for 64 bits passes this test, since it is well formed, and is reported below
  // as outside the range instead.
  if (!all_digits || (result != std::errc() && result != std::errc::result_out_of_range) ||
      stop != end) {
    error = Joined({Quoted(entry), " is not a hue number or a range N-M"});
    return std::nullopt;
  }
  // On overflow from_chars leaves value at 0, so the result code is tested as well.
  if (result == std::errc::result_out_of_range || value < 1 || value > max_hue) {
    error = Joined({"hue ", digits, " is outside 1..", std::to_string(max_hue)});
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace

// Splits the text at commas and treats a single number as a range of one, so both forms share the
// checks below. The first problem found ends the parse, and error is left untouched on success.
std::optional<std::vector<std::int32_t>> ParseHueList(std::string_view text, std::int32_t max_hue,
                                                      std::string& error) {
  std::vector<std::int32_t> hues;
  std::map<std::int32_t, std::string> listed_by;  // hue -> the entry that listed it
  if (Trimmed(text).empty()) {
    error = "the hue list is empty";
    return std::nullopt;
  }
  std::size_t start = 0;
  // The test is <= so that a comma at the end still yields an entry: for "5," start becomes 2,
  // equal to the size, and the empty entry is refused.
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string_view entry = Trimmed(text.substr(start, comma - start));
    start = comma + 1;
    if (entry.empty()) {
      error = "the hue list has an empty entry (two commas, or a comma at an end)";
      return std::nullopt;
    }
    const std::size_t dash = entry.find('-');
    // Without a dash the count is npos, and substr then takes the whole entry.
    const std::optional<std::int32_t> first = HueOf(entry.substr(0, dash), entry, max_hue, error);
    if (!first) return std::nullopt;
    std::optional<std::int32_t> last = first;
    if (dash != std::string_view::npos) {
      last = HueOf(entry.substr(dash + 1), entry, max_hue, error);
      if (!last) return std::nullopt;
      if (*last < *first) {
        error = Joined({"the range ", Quoted(entry), " runs backwards"});
        return std::nullopt;
      }
    }
    // Checked before the range is expanded, so a huge range costs no memory. With 990 hues held,
    // 5-15 adds 11 and is refused at 1001. The subtraction cannot go negative because reversed
    // ranges have already been turned away.
    if (hues.size() + static_cast<std::size_t>(*last - *first) + 1 > kMaxSheetHues) {
      error = Joined({"the hue list has more than ", std::to_string(kMaxSheetHues), " hues"});
      return std::nullopt;
    }
    for (std::int32_t hue = *first; hue <= *last; ++hue) {
      // emplace keeps the earlier entry when the hue is already there, which lets the message name
      // both: "5-8,7" reports hue 7 in "5-8" and "7", while "7,7" needs no such addition.
      const auto [at, added] = listed_by.emplace(hue, std::string(entry));
      if (!added) {
        error = Joined({"hue ", std::to_string(hue), " is listed twice"});
        if (at->second != entry) {
          error += Joined({" (in ", Quoted(at->second), " and ", Quoted(entry), ")"});
        }
        return std::nullopt;
      }
      hues.push_back(hue);
    }
  }
  return hues;
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelin {

// The most hues one sheet shows.
inline constexpr std::size_t kMaxSheetHues = 1000;

// What is wrong with a hue list, as parts that each front end phrases in its
// own language.
struct HueListProblem {
  enum class Kind {
    kEmpty,        // nothing but spaces
    kEmptyEntry,   // two commas, or a comma at an end
    kMalformed,    // entry is neither a number nor a range N-M
    kOutOfRange,   // number lies outside 1..max_hue
    kBackwards,    // the range entry runs backwards
    kListedTwice,  // hue is listed by entry and, when it differs, by first_entry before
    kTooMany,      // more than kMaxSheetHues hues
  };
  Kind kind = Kind::kEmpty;
  std::string entry;
  std::string first_entry;
  std::string number;  // as written, digits only
  std::int32_t hue = 0;
  std::int32_t max_hue = 0;
};

// The hue numbers that text lists, in its order: entries separated by commas,
// each a hue number N or a range N-M (N <= M, both included), spaces allowed
// around numbers, dashes and commas. Every number must lie within 1..max_hue.
// Returns nothing with problem set for an empty list or entry, a number that is
// malformed or out of range, a reversed range, a hue listed twice (also through
// overlapping ranges, "1-10,5-15") and a list of more than kMaxSheetHues hues.
std::optional<std::vector<std::int32_t>> ParseHueList(std::string_view text, std::int32_t max_hue,
                                                      HueListProblem& problem);

// The same, with error set to a one-line English reason that names the entry
// (HueListProblemText).
std::optional<std::vector<std::int32_t>> ParseHueList(std::string_view text, std::int32_t max_hue,
                                                      std::string& error);

// The problem as the command line states it: "hue 5 is listed twice (in "1-10"
// and "5-15")".
std::string HueListProblemText(const HueListProblem& problem);

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "sheet/hue_list.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <map>

namespace tarvelin {

namespace {

using Kind = HueListProblem::Kind;

// The pieces as one string. (Chains of + on literals set off a false
// -Wrestrict warning in GCC 12.)
std::string Joined(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const std::string_view piece : pieces) text += piece;
  return text;
}

// Strips spaces only, so a tab stays and later makes a number malformed. The result is a view into
// text's own storage and must not outlive it.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Quoted(std::string_view text) { return Joined({"\"", text, "\""}); }

// Starts from a fresh problem, so no field from an earlier one lingers when the caller's problem
// is overwritten.
HueListProblem Problem(Kind kind, std::string_view entry = {}) {
  HueListProblem problem;
  problem.kind = kind;
  problem.entry = entry;
  return problem;
}

// The hue number that text spells, or nothing with problem set.
std::optional<std::int32_t> HueOf(std::string_view text, std::string_view entry,
                                  std::int32_t max_hue, HueListProblem& problem) {
  const std::string_view digits = Trimmed(text);
  std::int64_t value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, result] = std::from_chars(digits.data(), end, value);
  // from_chars alone would accept a minus sign: in "5--3" the part after the first dash is "-3",
  // which would parse. The digit check makes such an entry malformed.
  const bool all_digits =
      !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
  // A number too long for 64 bits still passes here, as it is well formed. It is then reported as
  // out of range rather than as malformed.
  if (!all_digits || (result != std::errc() && result != std::errc::result_out_of_range) ||
      stop != end) {
    problem = Problem(Kind::kMalformed, entry);
    return std::nullopt;
  }
  if (result == std::errc::result_out_of_range || value < 1 || value > max_hue) {
    problem = Problem(Kind::kOutOfRange);
    // Kept as text because value stays 0 when the number overflows, so the message can still show
    // what was typed.
    problem.number = digits;
    problem.max_hue = max_hue;
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::optional<std::vector<std::int32_t>> ParseHueList(std::string_view text, std::int32_t max_hue,
                                                      HueListProblem& problem) {
  std::vector<std::int32_t> hues;
  std::map<std::int32_t, std::string> listed_by;  // hue -> the entry that listed it
  // Tested before the loop, which would otherwise report a blank list as an empty entry.
  if (Trimmed(text).empty()) {
    problem = Problem(Kind::kEmpty);
    return std::nullopt;
  }
  std::size_t start = 0;
  // The <= matters for a trailing comma: after the comma of "1," start is 2, the length of the
  // text, and one more pass finds the empty entry. Without a trailing comma, start ends one past
  // the length and the loop stops.
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string_view entry = Trimmed(text.substr(start, comma - start));
    start = comma + 1;
    if (entry.empty()) {
      problem = Problem(Kind::kEmptyEntry);
      return std::nullopt;
    }
    const std::size_t dash = entry.find('-');
    // With no dash, substr(0, npos) is the whole entry. A leading dash, as in "-5", leaves an
    // empty first number, which is malformed.
    const std::optional<std::int32_t> first = HueOf(entry.substr(0, dash), entry, max_hue, problem);
    if (!first) return std::nullopt;
    std::optional<std::int32_t> last = first;
    if (dash != std::string_view::npos) {
      last = HueOf(entry.substr(dash + 1), entry, max_hue, problem);
      if (!last) return std::nullopt;
      if (*last < *first) {
        problem = Problem(Kind::kBackwards, entry);
        return std::nullopt;
      }
    }
    // Checked before the range is expanded, so a huge range costs no memory. The backwards check
    // above must come first: it keeps the difference non-negative, and the cast would otherwise
    // wrap. With 995 hues listed, "10-15" would add 6, giving 1001, and is refused.
    if (hues.size() + static_cast<std::size_t>(*last - *first) + 1 > kMaxSheetHues) {
      problem = Problem(Kind::kTooMany);
      return std::nullopt;
    }
    for (std::int32_t hue = *first; hue <= *last; ++hue) {
      // emplace leaves an existing key alone, so at then points to the entry that listed the hue
      // first. For "1-10,5-15" it fails at hue 5, with "1-10" stored and "5-15" as the current
      // entry.
      const auto [at, added] = listed_by.emplace(hue, std::string(entry));
      if (!added) {
        problem = Problem(Kind::kListedTwice, entry);
        problem.hue = hue;
        // For "7,7" both entries read the same, so first_entry stays empty and HueListProblemText
        // leaves out the part naming them.
        if (at->second != entry) problem.first_entry = at->second;
        return std::nullopt;
      }
      hues.push_back(hue);
    }
  }
  return hues;
}

// Wraps the overload above; error is written only on failure and keeps its old content otherwise.
std::optional<std::vector<std::int32_t>> ParseHueList(std::string_view text, std::int32_t max_hue,
                                                      std::string& error) {
  HueListProblem problem;
  std::optional<std::vector<std::int32_t>> hues = ParseHueList(text, max_hue, problem);
  if (!hues) error = HueListProblemText(problem);
  return hues;
}

std::string HueListProblemText(const HueListProblem& problem) {
  switch (problem.kind) {
    case Kind::kEmpty:
      return "the hue list is empty";
    case Kind::kEmptyEntry:
      return "the hue list has an empty entry (two commas, or a comma at an end)";
    case Kind::kMalformed:
      return Joined({Quoted(problem.entry), " is not a hue number or a range N-M"});
    case Kind::kOutOfRange:
      return Joined({"hue ", problem.number, " is outside 1..", std::to_string(problem.max_hue)});
    case Kind::kBackwards:
      return Joined({"the range ", Quoted(problem.entry), " runs backwards"});
    case Kind::kListedTwice: {
      std::string text = Joined({"hue ", std::to_string(problem.hue), " is listed twice"});
      if (!problem.first_entry.empty()) {
        text += Joined({" (in ", Quoted(problem.first_entry), " and ", Quoted(problem.entry), ")"});
      }
      return text;
    }
    case Kind::kTooMany:
      return Joined({"the hue list has more than ", std::to_string(kMaxSheetHues), " hues"});
  }
  // Every Kind has its case above, so this serves only a value outside the enumeration. A new Kind
  // without a case would end up here with an empty message.
  return {};
}

}  // namespace tarvelin

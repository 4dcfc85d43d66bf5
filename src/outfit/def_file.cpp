// SPDX-License-Identifier: MIT
#include "outfit/def_file.h"

#include <cctype>

#include "base/file_bytes.h"
#include "outfit/text_lines.h"

namespace tarvelin {

namespace {

// A real gump.def is a few kilobytes.
constexpr std::uint64_t kMaxDefBytes = 16 << 20;
// Far beyond any id or hue, so that a long digit string cannot overflow.
constexpr std::int64_t kMaxDefNumber = std::int64_t{1} << 40;

// The carriage return counts as blank so that one left at the end of a CR-LF line is passed over
// and never starts a token.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
// The cast is needed because std::isdigit is undefined for negative values, which a byte above
// 0x7F gives where char is signed.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The number at the start of token; what follows its digits is ignored.
std::optional<std::int64_t> ParseNumber(std::string_view token) {
  std::size_t at = 0;
  bool negative = false;
  // A run of signs is accepted and each minus flips the result, so "--5" reads as 5 and "-+5" as
  // -5.
  while (at < token.size() && (token[at] == '-' || token[at] == '+')) {
    negative = negative != (token[at] == '-');
    ++at;
  }
  int base = 10;
  if (token.substr(at, 2) == "0x" || token.substr(at, 2) == "0X") {
    // The prefix is taken only when a hex digit follows it. Otherwise the base stays 10 and the
    // leading 0 is the number, so "0xg" reads as 0.
    if (at + 2 < token.size() && HexDigit(token[at + 2]) >= 0) {
      base = 16;
      at += 2;
    }
  }
  std::int64_t value = 0;
  std::size_t digits = 0;
  for (; at < token.size(); ++at, ++digits) {
    const int digit =
        base == 16 ? HexDigit(token[at]) : (IsDigit(token[at]) ? token[at] - '0' : -1);
    if (digit < 0) break;
    value = value * base + digit;
    // Checked after each digit, so value is at most 2^40 before the next step and value * 16 + 15
    // still fits in 64 bits.
    if (value > kMaxDefNumber) return std::nullopt;
  }
  if (digits == 0) return std::nullopt;
  return negative ? -value : value;
}

// The tokens of a line that counts, or nothing when one does not parse.
std::optional<std::vector<std::vector<std::int64_t>>> ParseTokens(std::string_view line) {
  // One bad token drops the whole line, as the columns are told apart by position. "12 {3, 4} 5"
  // gives {12}, {3, 4} and {5}.
  std::vector<std::vector<std::int64_t>> tokens;
  std::size_t at = 0;
  while (true) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    if (at == line.size()) return tokens;
    std::vector<std::int64_t> numbers;
    if (line[at] == '{') {
      const std::size_t close = line.find('}', at);
      if (close == std::string_view::npos) return std::nullopt;
      std::string_view group = line.substr(at + 1, close - at - 1);
      at = close + 1;
      std::size_t from = 0;
      while (from < group.size()) {
        const std::size_t end = group.find_first_of(", \t", from);
        // With no separator left, end is npos and substr cuts the oversized length down to the
        // rest of the group.
        const std::string_view part = group.substr(from, end - from);
        from = end == std::string_view::npos ? group.size() : end + 1;
        // A comma followed by a space leaves an empty part between the two, which is no error.
        if (part.empty()) continue;
        const std::optional<std::int64_t> number = ParseNumber(part);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
      }
      if (numbers.empty()) return std::nullopt;
    } else {
      const std::size_t end = line.find_first_of(" \t\r", at);
      const std::optional<std::int64_t> number = ParseNumber(line.substr(at, end - at));
      at = end == std::string_view::npos ? line.size() : end;
      if (!number) return std::nullopt;
      numbers.push_back(*number);
    }
    tokens.push_back(std::move(numbers));
  }
}

}  // namespace

void DefSkips::Add(int line) {
  if (count++ == 0) first_line = line;
}

std::optional<std::string> DefSkips::Warning(const std::string& file) const {
  if (count == 0) return std::nullopt;
  return file + ": " + std::to_string(count) +
         (count == 1 ? " line that does not parse was" : " lines that do not parse were") +
         " skipped, the first at line " + std::to_string(first_line);
}

std::vector<DefLine> ParseDefText(std::string_view text, DefSkips& skips) {
  std::vector<DefLine> lines;
  int number = 0;
  for (const std::string_view line : UncommentedLines(text)) {
    // Counted before the line is judged, so lines that are passed over still take a number.
    ++number;
    std::size_t first = 0;
    while (first < line.size() && IsBlank(line[first])) ++first;
    // Such a line is passed over silently; only one that starts with a digit and then fails to
    // parse is recorded in skips.
    if (first == line.size() || !IsDigit(line[first])) continue;
    auto tokens = ParseTokens(line.substr(first));
    if (!tokens) {
      skips.Add(number);
      continue;
    }
    lines.push_back({number, std::move(*tokens)});
  }
  return lines;
}

// The empty text returned without a path parses to no lines, so callers need no separate case for
// an absent file.
std::string ReadDefFile(const std::optional<std::string>& path) {
  if (!path) return "";
  const FileBytes file(*path);
  const std::vector<std::uint8_t> bytes = file.ReadAll(kMaxDefBytes);
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace tarvelin

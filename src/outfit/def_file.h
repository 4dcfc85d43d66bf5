// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelin {

// The lines of a .def file that do not parse: how many, and the first.
struct DefSkips {
  int count = 0;
  int first_line = 0;  // 1-based; 0 while none

  void Add(int line);
  // "<file>: N lines that do not parse were skipped, the first at line L", or
  // nothing when none was.
  std::optional<std::string> Warning(const std::string& file) const;
};

// A line of a .def file that counts: its 1-based number and its tokens, each
// the numbers it holds (one, or those of a {…} group).
struct DefLine {
  int number = 0;
  std::vector<std::vector<std::int64_t>> tokens;
};

// The lines of a .def file's text, LF or CR-LF. A line counts only when its
// first non-blank character is a digit; text from a "#" on is a comment;
// tokens are separated by tabs and spaces, a {…} group is one token of numbers
// separated by commas and spaces; a number is decimal or "0x" hex with an
// optional sign, read up to its first other character. A line that counts but
// has a token with no number in it, or a group left open, goes to skips.
std::vector<DefLine> ParseDefText(std::string_view text, DefSkips& skips);

// The text of the .def file at path, or "" when there is none (the client then
// has no remaps). Raises "Cannot open file ..." for one that cannot be read,
// and an error naming it when it is too large to be one.
std::string ReadDefFile(const std::optional<std::string>& path);

}  // namespace tarvelin

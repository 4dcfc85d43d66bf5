// SPDX-License-Identifier: MIT
#include "outfit/text_lines.h"

namespace tarvelin {

// Cuts text into views without copying, so the caller must keep the text alive. A final LF adds no
// extra line, and empty lines stay as elements.
std::vector<std::string_view> UncommentedLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = text.find('\n', from);
    const std::string_view line = text.substr(from, end - from);
    from = end == std::string_view::npos ? text.size() : end + 1;
    lines.push_back(line.substr(0, line.find('#')));
  }
  return lines;
}

}  // namespace tarvelin

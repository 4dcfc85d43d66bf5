// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <vector>

namespace tarvelin {

// The lines of text, split at each LF (a CR before it is left to the reader's
// blanks), each cut at its first "#": line N of the file is element N - 1.
std::vector<std::string_view> UncommentedLines(std::string_view text);

}  // namespace tarvelin

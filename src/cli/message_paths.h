// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace tarvelin {

// How tarvelin-cli shows the paths it is given.

// path made absolute against the working folder, as the messages of the core
// then name it; path as it is when it is empty or the working folder is gone.
std::string AbsolutePath(const std::string& path);

// text fit to print to a terminal: control characters other than the line
// break, and bytes that are not part of well-formed UTF-8, are written as
// "\xNN" so that a file name cannot move the cursor or garble the screen.
std::string TerminalText(std::string_view text);

}  // namespace tarvelin

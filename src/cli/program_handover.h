// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tarvelin {

// Runs the program at path with words as its arguments (words[0] its name) in
// place of this one, so that its output and exit status are this program's.
// Returns only when the program cannot be started, with the errno value.
int HandOverTo(const std::filesystem::path& path, std::vector<std::string> words);

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "cli/program_handover.h"

#include <unistd.h>

#include <cerrno>

namespace tarvelin {

// The process itself becomes the program, so signals reach it too.
int HandOverTo(const std::filesystem::path& path, std::vector<std::string> words) {
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  ::execv(path.c_str(), argv.data());
  return errno;
}

}  // namespace tarvelin

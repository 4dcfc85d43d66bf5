// SPDX-License-Identifier: MIT
#include "base/program_path.h"

namespace tarvelin {

// Reads the kernel's link to the running executable; a failed read sets error.
std::filesystem::path ProgramPath(std::error_code& error) {
  return std::filesystem::read_symlink("/proc/self/exe", error);
}

}  // namespace tarvelin

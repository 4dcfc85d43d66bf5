// SPDX-License-Identifier: MIT
#include "cli/out_folder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "base/error.h"
#include "base/utf8_path.h"

namespace tarvelin {

// Creates a folder with its parents, then checks that a folder really stands there.
void MakeOutFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(Utf8Path(folder), error);
  if (error || !std::filesystem::is_directory(Utf8Path(folder))) {
    // Without an error code, the path exists as something other than a folder, hence ENOTDIR.
    const int reason = error ? error.value() : ENOTDIR;
    throw Error("Cannot create folder \"" + folder + "\". " + std::strerror(reason));
  }
}

}  // namespace tarvelin

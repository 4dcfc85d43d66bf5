// SPDX-License-Identifier: MIT
#include "base/file_identity.h"
#include "base/file_information_windows.h"

namespace tarvelin {

// Leaves out the optional times, which identity does not need, and gives nothing when the file
// cannot be opened or queried.
std::optional<FileIdentity> IdentityOfFile(const std::string& path) {
  const std::optional<BY_HANDLE_FILE_INFORMATION> information = FileInformationOf(path);
  if (!information) return std::nullopt;
  return IdentityIn(*information);
}

}  // namespace tarvelin

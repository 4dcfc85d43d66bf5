// SPDX-License-Identifier: MIT
#include <sys/stat.h>

#include "base/file_identity.h"

namespace tarvelin {

// Asks stat, which follows symbolic links, so a link and its target give the same pair.
std::optional<FileIdentity> IdentityOfFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return FileIdentity(st.st_dev, st.st_ino);
}

}  // namespace tarvelin

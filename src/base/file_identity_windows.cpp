// SPDX-License-Identifier: MIT
#include <windows.h>

#include "base/file_identity.h"
#include "base/utf16_windows.h"

namespace tarvelin {

// stat gives every file inode 0 there; the file index is the inode's match.
std::optional<FileIdentity> IdentityOfFile(const std::string& path) {
  const HANDLE handle = ::CreateFileW(ToUtf16(path).c_str(), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION information{};
  const bool known = ::GetFileInformationByHandle(handle, &information) != 0;
  ::CloseHandle(handle);
  if (!known) return std::nullopt;
  return FileIdentity(
      information.dwVolumeSerialNumber,
      (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow);
}

}  // namespace tarvelin

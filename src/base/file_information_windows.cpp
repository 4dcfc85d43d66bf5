// SPDX-License-Identifier: MIT
#include "base/file_information_windows.h"

#include "base/utf16_windows.h"

namespace tarvelin {

// Opens the path only long enough to query it, and closes the handle whether or not the queries
// succeed. IdentityIn then works on the returned copy alone.
std::optional<BY_HANDLE_FILE_INFORMATION> FileInformationOf(const std::string& path,
                                                            FILE_BASIC_INFO* basic) {
  // Backup semantics are what let CreateFileW open a folder as well as a file.
  const HANDLE handle = ::CreateFileW(ToUtf16(path).c_str(), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION information{};
  // The times are asked for only once the first query has succeeded, so basic may be left unfilled
  // when nothing is returned.
  const bool known = ::GetFileInformationByHandle(handle, &information) != 0 &&
                     (basic == nullptr || ::GetFileInformationByHandleEx(
                                              handle, FileBasicInfo, basic, sizeof *basic) != 0);
  ::CloseHandle(handle);
  if (!known) return std::nullopt;
  return information;
}

FileIdentity IdentityIn(const BY_HANDLE_FILE_INFORMATION& information) {
  // The high half is widened before the shift, so high 1 and low 2 give 0x100000002.
  return FileIdentity(
      information.dwVolumeSerialNumber,
      (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow);
}

}  // namespace tarvelin

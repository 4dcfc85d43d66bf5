// SPDX-License-Identifier: MIT
#include <windows.h>

#include "base/file_stamp.h"
#include "base/utf16_windows.h"

namespace tarvelin {

namespace {

// File times count 100 ns from 1601; only their differences matter here.
std::int64_t Nanoseconds(LARGE_INTEGER time) { return time.QuadPart * 100; }

}  // namespace

// The change time (of the file's attributes too) comes from its basic
// information; the volume and file index stand for device and inode.
FileStamp StampOf(const std::string& path) {
  if (path.empty()) return {};
  const HANDLE handle = ::CreateFileW(ToUtf16(path).c_str(), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return {};
  BY_HANDLE_FILE_INFORMATION information{};
  FILE_BASIC_INFO times{};
  const bool known =
      ::GetFileInformationByHandle(handle, &information) != 0 &&
      ::GetFileInformationByHandleEx(handle, FileBasicInfo, &times, sizeof times) != 0;
  ::CloseHandle(handle);
  if (!known || (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return {};
  return {true,
          {information.dwVolumeSerialNumber,
           (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow},
          static_cast<std::int64_t>((std::uint64_t{information.nFileSizeHigh} << 32) |
                                    information.nFileSizeLow),
          Nanoseconds(times.LastWriteTime),
          Nanoseconds(times.ChangeTime)};
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "base/utf16_windows.h"

#include <windows.h>

#include <cerrno>

namespace tarvelin {

// Turns UTF-8 text into the wide strings that Windows file calls take, and Windows error codes
// into errno values; the two functions share no state.
std::wstring ToUtf16(std::string_view utf8) {
  // MultiByteToWideChar fails on a length of 0, so empty text never reaches it.
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  // Without a buffer the call only counts UTF-16 units; the second call fills them. "é", 2 bytes,
  // gives 1.
  const int count = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring text(static_cast<std::size_t>(count), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, text.data(), count);
  return text;
}

int ErrnoFromWindowsError(unsigned long code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
    case ERROR_INVALID_DRIVE:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
      return EACCES;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    case ERROR_DIRECTORY:
      return ENOTDIR;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return EBUSY;
    default:
      return EIO;
  }
}

}  // namespace tarvelin

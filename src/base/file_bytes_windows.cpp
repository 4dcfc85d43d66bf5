// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>

#include "base/error.h"
#include "base/file_bytes.h"
#include "base/utf16_windows.h"

namespace tarvelin {

namespace {

HANDLE HandleOf(int fd) { return reinterpret_cast<HANDLE>(::_get_osfhandle(fd)); }

}  // namespace

FileBytes::FileBytes(const std::string& path) : path_(path) {
  const std::wstring name = ToUtf16(path);
  const DWORD attributes = ::GetFileAttributesW(name.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    throw CannotOpenFileError(path, EISDIR);
  }
  // Others may go on reading, writing and replacing the file while it is open,
  // as on other systems.
  const HANDLE handle = ::CreateFileW(name.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    throw CannotOpenFileError(path, ErrnoFromWindowsError(::GetLastError()));
  }
  // What is not a file on a disk (a console, a pipe, NUL) counts as empty.
  LARGE_INTEGER size{};
  if (::GetFileType(handle) == FILE_TYPE_DISK) {
    if (!::GetFileSizeEx(handle, &size)) {
      const DWORD error = ::GetLastError();
      ::CloseHandle(handle);
      throw CannotOpenFileError(path, ErrnoFromWindowsError(error));
    }
    size_ = static_cast<std::uint64_t>(size.QuadPart);
  }
  fd_ = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
  if (fd_ < 0) {
    ::CloseHandle(handle);
    throw CannotOpenFileError(path, EMFILE);
  }
}

FileBytes::~FileBytes() { ::_close(fd_); }

// A read that names its offset leaves the handle's own position alone, so that
// threads may read one file at once, as pread lets them elsewhere.
std::size_t FileBytes::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const {
  const HANDLE handle = HandleOf(fd_);
  std::size_t done = 0;
  while (done < out.size()) {
    constexpr std::size_t kMaxRead = 1u << 30;
    const std::uint64_t at = offset + done;
    OVERLAPPED where{};
    where.Offset = static_cast<DWORD>(at);
    where.OffsetHigh = static_cast<DWORD>(at >> 32);
    DWORD got = 0;
    const std::size_t want = std::min(out.size() - done, kMaxRead);
    if (!::ReadFile(handle, out.data() + done, static_cast<DWORD>(want), &got, &where)) {
      if (::GetLastError() == ERROR_HANDLE_EOF) break;
      throw Error(kStreamReadError);
    }
    // A file that shrinks while it is read ends early like a short one.
    if (got == 0) break;
    done += got;
  }
  return done;
}

}  // namespace tarvelin

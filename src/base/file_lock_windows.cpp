// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>

#include "base/error.h"
#include "base/file_lock.h"
#include "base/utf16_windows.h"

namespace tarvelin {

namespace {

// Does the locked, in-place file work on Win32 handles while storing a C runtime descriptor. The
// constructor opens, locks and then wraps the handle; from there the descriptor owns it, and
// HandleOf fetches it back for each call. Reads and writes carry their own offset and loop until
// the whole span is done.
HANDLE HandleOf(int fd) { return reinterpret_cast<HANDLE>(::_get_osfhandle(fd)); }

Error StreamWriteError() { return Error("Stream write error"); }

// Splits the offset into the two halves Windows takes: 0x100000005 gives Offset 5 and OffsetHigh
// 1.
OVERLAPPED At(std::uint64_t offset) {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  return at;
}

}  // namespace

LockedFile::LockedFile(const std::string& path) : path_(path) {
  const std::wstring name = ToUtf16(path);
  const DWORD attributes = ::GetFileAttributesW(name.c_str());
  // A folder is caught first so that it is reported as one; a missing path falls through and gets
  // its reason from the open below.
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    throw CannotOpenFileError(path, EISDIR);
  }
  // Sharing everything lets a second program get as far as the lock, which is what keeps it out.
  const HANDLE handle = ::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    throw CannotOpenFileError(path, ErrnoFromWindowsError(::GetLastError()));
  }
  OVERLAPPED whole = At(0);
  // The length covers the whole 64-bit range, not the present size, so bytes added later are
  // locked too.
  if (!::LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                    MAXDWORD, &whole)) {
    // Read before CloseHandle, which may replace the last error.
    const DWORD error = ::GetLastError();
    ::CloseHandle(handle);
    if (error == ERROR_LOCK_VIOLATION) {
      throw Error("The file \"" + path + "\" is in use by another program");
    }
    throw CannotOpenFileError(path, ErrnoFromWindowsError(error));
  }
  fd_ = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDWR | _O_BINARY);
  // Without a descriptor nothing owns the handle yet, so it is closed here, which also drops the
  // lock.
  if (fd_ < 0) {
    ::CloseHandle(handle);
    throw CannotOpenFileError(path, EMFILE);
  }
}

// Closing the handle releases the lock.
LockedFile::~LockedFile() { ::_close(fd_); }

std::uint64_t LockedFile::Size() const {
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(HandleOf(fd_), &size)) throw Error(kStreamReadError);
  return static_cast<std::uint64_t>(size.QuadPart);
}

void LockedFile::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const {
  std::size_t done = 0;
  while (done < out.size()) {
    OVERLAPPED at = At(offset + done);
    DWORD got = 0;
    // ReadFile counts in a DWORD, so one pass asks for at most 1 GiB; 2.5 GiB takes at least three
    // passes.
    const DWORD asked = static_cast<DWORD>(std::min<std::size_t>(out.size() - done, 1 << 30));
    // Reaching the end before out is full counts as a failure, whether it shows as an error or as
    // zero bytes.
    if (!::ReadFile(HandleOf(fd_), out.data() + done, asked, &got, &at) || got == 0) {
      throw Error(kStreamReadError);
    }
    done += got;
  }
}

void LockedFile::WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    OVERLAPPED at = At(offset + done);
    DWORD wrote = 0;
    const DWORD asked = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 30));
    if (!::WriteFile(HandleOf(fd_), bytes.data() + done, asked, &wrote, &at) || wrote == 0) {
      throw StreamWriteError();
    }
    done += wrote;
  }
}

void LockedFile::Flush() {
  if (!::FlushFileBuffers(HandleOf(fd_))) throw StreamWriteError();
}

void LockedFile::Truncate(std::uint64_t size) {
  FILE_END_OF_FILE_INFO end{};
  // The new end is given outright, so the file position plays no part.
  end.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
  if (!::SetFileInformationByHandle(HandleOf(fd_), FileEndOfFileInfo, &end, sizeof end)) {
    throw StreamWriteError();
  }
}

}  // namespace tarvelin

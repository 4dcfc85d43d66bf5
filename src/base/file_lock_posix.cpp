// SPDX-License-Identifier: MIT
#include "base/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/error.h"

namespace tarvelin {

namespace {

// Keeps one descriptor from constructor to destructor, with the flock lock tied to that open file.
// Reads and writes name their offsets, so no call depends on the file position, and both loop
// until the whole span is done.
Error StreamWriteError() { return Error("Stream write error"); }

}  // namespace

LockedFile::LockedFile(const std::string& path) : path_(path) {
  fd_ = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0) throw CannotOpenFileError(path, errno);
  struct stat status {};
  // Only a regular file goes on to the lock; a device or pipe that opened is refused with EINVAL.
  int failure = ::fstat(fd_, &status) != 0 ? errno : S_ISREG(status.st_mode) ? 0 : EINVAL;
  bool held = false;
  if (failure == 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    failure = errno;
    held = errno == EWOULDBLOCK;
  }
  // A constructor that throws gets no destructor call, so the descriptor is closed here; the
  // reason was saved earlier because close may change errno.
  if (failure != 0) {
    ::close(fd_);
    if (held) throw Error("The file \"" + path + "\" is in use by another program");
    throw CannotOpenFileError(path, failure);
  }
}

LockedFile::~LockedFile() { ::close(fd_); }

std::uint64_t LockedFile::Size() const {
  struct stat status {};
  if (::fstat(fd_, &status) != 0) throw Error(kStreamReadError);
  return static_cast<std::uint64_t>(status.st_size);
}

void LockedFile::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const {
  std::size_t done = 0;
  while (done < out.size()) {
    const ssize_t n =
        ::pread(fd_, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    // Zero means the file ended early: with 10 bytes asked and 6 left, one pass takes 6 and the
    // next gets 0 and throws.
    if (n <= 0) throw Error(kStreamReadError);
    done += static_cast<std::size_t>(n);
  }
}

void LockedFile::WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw StreamWriteError();
    done += static_cast<std::size_t>(n);
  }
}

void LockedFile::Flush() {
  if (::fdatasync(fd_) != 0) throw StreamWriteError();
}

void LockedFile::Truncate(std::uint64_t size) {
  // A size beyond the present end lengthens the file with zero bytes.
  if (::ftruncate(fd_, static_cast<off_t>(size)) != 0) throw StreamWriteError();
}

}  // namespace tarvelin

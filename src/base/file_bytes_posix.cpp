// SPDX-License-Identifier: MIT
#include "base/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/error.h"

namespace tarvelin {

FileBytes::FileBytes(const std::string& path) : path_(path) {
  // O_NONBLOCK keeps a pipe without a writer from hanging the open. What is not a
  // regular file (a pipe, a device) counts as empty, as devices report.
  fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0) throw CannotOpenFileError(path, errno);
  struct stat status {};
  int failure = 0;
  const int flags = ::fcntl(fd_, F_GETFL);
  if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0 || ::fstat(fd_, &status) != 0) {
    failure = errno;
  } else if (S_ISDIR(status.st_mode)) {
    // Opening a folder for reading succeeds on POSIX systems; it is still no file.
    failure = EISDIR;
  }
  if (failure != 0) {
    ::close(fd_);
    throw CannotOpenFileError(path, failure);
  }
  size_ = S_ISREG(status.st_mode) ? static_cast<std::uint64_t>(status.st_size) : 0;
}

FileBytes::~FileBytes() { ::close(fd_); }

std::size_t FileBytes::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const {
  std::size_t done = 0;
  while (done < out.size()) {
    const ssize_t got =
        ::pread(fd_, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw Error(kStreamReadError);
    // A file that shrinks while it is read ends early like a short one.
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

}  // namespace tarvelin

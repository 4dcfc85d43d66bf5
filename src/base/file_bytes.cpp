// SPDX-License-Identifier: MIT
#include "base/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>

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

std::vector<std::uint8_t> FileBytes::ReadHead(std::size_t count) const {
  return ReadPrefix(count < size_ ? count : size_);
}

std::vector<std::uint8_t> FileBytes::ReadAll(std::uint64_t max_bytes) const {
  CheckSize(max_bytes);
  return ReadPrefix(size_);
}

void FileBytes::CheckSize(std::uint64_t max_bytes) const {
  if (size_ > max_bytes) {
    throw Error("The file \"" + path_ + "\" is too large (" + std::to_string(size_) +
                " bytes); no image within the size limit needs more than " +
                std::to_string(max_bytes) + " bytes");
  }
}

std::vector<std::uint8_t> FileBytes::ReadPrefix(std::uint64_t count) const {
  std::vector<std::uint8_t> bytes;
  try {
    bytes.resize(count);
  } catch (const std::bad_alloc&) {
    throw Error("Not enough memory to read the file \"" + path_ + "\" (" + std::to_string(count) +
                " bytes)");
  }
  if (ReadAt(0, bytes) != count) throw Error(kStreamReadError);
  return bytes;
}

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

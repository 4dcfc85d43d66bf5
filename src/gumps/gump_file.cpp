// SPDX-License-Identifier: MIT
#include "gumps/gump_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "colour/error.h"

namespace tarvelin {

// Takes the file's size once, at opening; Holds measures against that size.
GumpFile::GumpFile(const std::string& path) : path_(path) {
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) throw CannotOpenFileError(path, errno);
  struct stat status {};
  int failure = 0;
  if (::fstat(fd_, &status) != 0) {
    failure = errno;
  } else if (S_ISDIR(status.st_mode)) {
    // Opening a directory read-only succeeds, so it is turned away here.
    failure = EISDIR;
  }
  // No destructor runs when a constructor throws, so the descriptor is closed here; failure
  // already keeps errno, which close may overwrite.
  if (failure != 0) {
    ::close(fd_);
    throw CannotOpenFileError(path, failure);
  }
  size_ = static_cast<std::uint64_t>(status.st_size);
}

GumpFile::~GumpFile() { ::close(fd_); }

bool GumpFile::Holds(std::int64_t offset, std::int64_t count) const {
  // The sum of offset and count is never formed, so it cannot overflow. With a size of 100 and an
  // offset of 90, a count of 10 is held and 11 is not.
  return offset >= 0 && count >= 0 && static_cast<std::uint64_t>(offset) <= size_ &&
         static_cast<std::uint64_t>(count) <= size_ - static_cast<std::uint64_t>(offset);
}

void GumpFile::ReadAt(std::int64_t offset, std::size_t count, std::uint8_t* out) const {
  std::size_t done = 0;
  while (done < count) {
    // pread may give fewer bytes than asked, hence the loop, and leaves the descriptor's own
    // position alone.
    const ssize_t got = ::pread(fd_, out + done, count - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) throw Error("Stream read error");
    done += static_cast<std::size_t>(got);
  }
}

std::vector<std::uint8_t> GumpFile::ReadVector(std::int64_t offset, std::size_t count) const {
  std::vector<std::uint8_t> bytes(count);
  ReadAt(offset, count, bytes.data());
  return bytes;
}

}  // namespace tarvelin

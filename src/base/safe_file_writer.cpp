// SPDX-License-Identifier: MIT
#include "base/safe_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>
#include <utility>

#include "base/error.h"
#include "base/file_descriptor.h"

namespace tarvelin {

namespace {

constexpr std::size_t kMaxTempBaseLength = NAME_MAX - 10;  // room for ".", "." and 8 letters

Error StreamWriteError() { return Error("Stream write error"); }

// Writes every byte, retrying after signals; EFBIG and ENOSPC end up here.
void WriteAll(int fd, std::span<const BytePiece> pieces) {
  for (const BytePiece bytes : pieces) {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) throw StreamWriteError();
      done += static_cast<std::size_t>(n);
    }
  }
}

// The temporary file that becomes the target, made under an unpredictable name
// beside it with the mode a new file gets (0666 less the umask). Removed when it
// goes unless it has been renamed into place.
class TempFile {
 public:
  explicit TempFile(const std::string& prefix) {
    constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
      name_ = prefix;
      for (int i = 0; i < 8; ++i) name_ += kLetters[letter(random)];
      fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ >= 0 || errno != EEXIST) break;
    }
    if (fd_ < 0) {
      error_ = errno;
      name_.clear();
    }
  }
  ~TempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!name_.empty()) ::unlink(name_.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  bool valid() const { return fd_ >= 0; }
  // The system's reason when the file could not be made.
  int error() const { return error_; }
  int fd() const { return fd_; }
  bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }
  // Moves the closed file over target; returns false with errno set on failure.
  bool RenameTo(const std::string& target) {
    if (::rename(name_.c_str(), target.c_str()) != 0) return false;
    name_.clear();
    return true;
  }

 private:
  std::string name_;
  int fd_ = -1;
  int error_ = 0;
};

// Where the bytes go: what a symbolic link points to, so the link survives,
// or path itself when it does not resolve (a new file, a dangling link).
std::string ReplacedPath(const std::string& path) {
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return path;
  std::string result(resolved);
  std::free(resolved);
  return result;
}

// For a target that cannot be replaced by a new file (a device, a pipe, a file
// in a folder where no new file may be made): the bytes go into it directly, as
// plain creating would, since no safer way exists there.
void WriteInPlace(const FileDescriptor& fd, bool regular, std::span<const BytePiece> pieces) {
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) throw StreamWriteError();
  if (regular && ::ftruncate(fd.get(), 0) != 0) throw StreamWriteError();
  WriteAll(fd.get(), pieces);
}

}  // namespace

void WriteFileSafely(const std::string& path, std::span<const BytePiece> pieces) {
  if (path.empty()) throw CannotCreateFileError(path, ENOENT);
  const std::string target = ReplacedPath(path);

  // Opening for writing without truncating asks the system whether the user may
  // write an existing target, which the rename below would not ask. O_NONBLOCK
  // keeps a pipe without a reader from hanging the open.
  const FileDescriptor existing(
      ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat existing_stat {};
  if (existing.valid()) {
    if (::fstat(existing.get(), &existing_stat) != 0) throw CannotCreateFileError(path, errno);
  } else if (errno != ENOENT) {
    throw CannotCreateFileError(path, errno);
  }
  const bool regular = existing.valid() && S_ISREG(existing_stat.st_mode);
  if (existing.valid() && !regular) {
    WriteInPlace(existing, false, pieces);
    return;
  }

  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  TempFile temp(folder + "/." + base.substr(0, kMaxTempBaseLength) + ".");
  if (!temp.valid()) {
    if (regular && (temp.error() == EACCES || temp.error() == EPERM)) {
      WriteInPlace(existing, true, pieces);
      return;
    }
    throw CannotCreateFileError(path, temp.error());
  }
  if (regular && ::fchmod(temp.fd(), existing_stat.st_mode & 0777) != 0) {
    throw CannotCreateFileError(path, errno);
  }
  WriteAll(temp.fd(), pieces);
  if (::fsync(temp.fd()) != 0 || !temp.Close()) throw StreamWriteError();
  if (!temp.RenameTo(target)) throw CannotCreateFileError(path, errno);
}

}  // namespace tarvelin

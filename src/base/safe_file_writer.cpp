// SPDX-License-Identifier: MIT
#include "base/safe_file_writer.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <utility>

#include "base/error.h"
#include "base/file_descriptor.h"

namespace tarvelin {

namespace {

constexpr std::size_t kMaxTempBaseLength = NAME_MAX - 10;  // room for ".", "." and 8 letters

// As many links as the system itself follows before it gives up with ELOOP.
constexpr int kMaxLinkHops = 40;

// The names of the temporary files being written, kept where a signal handler
// can reach them without allocating. Several threads may write at once (batch
// work), so each write takes a slot of its own; a write that finds none free
// goes unpublished and only loses the clean-up on a signal.
enum PendingState : int { kFree, kFilling, kPublished };
struct PendingTemp {
  std::atomic<int> state{kFree};
  char name[PATH_MAX] = {};
};
// Zeroed by the loader, not by code at start: a constructor would touch all of
// its pages in every run of a program, the shortest included.
constinit PendingTemp pending_temps[kMaxWritesAtOnce];
static_assert(std::atomic<int>::is_always_lock_free);

// How many NewFilesFlushedTogether live.
constinit std::atomic<int> new_files_flushed_together{0};

// Set once the program is ending on a signal: a write that has yet to make its
// temporary makes none.
constinit std::atomic<bool> ending{false};

// Holds off every signal in this thread while a slot fills: a handler elsewhere
// waits while a slot is filling, and one here would wait for ever. All of them,
// because which signals remove the temporaries is the program's choice.
class CleanUpSignalsHeld {
 public:
  CleanUpSignalsHeld() {
    sigset_t held;
    sigfillset(&held);
    ::pthread_sigmask(SIG_BLOCK, &held, &before_);
  }
  ~CleanUpSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
  CleanUpSignalsHeld(const CleanUpSignalsHeld&) = delete;
  CleanUpSignalsHeld& operator=(const CleanUpSignalsHeld&) = delete;

 private:
  sigset_t before_;
};

// Puts name in a free slot, marked as filling; returns the slot, or -1 when
// none is free.
int FillPendingSlot(const std::string& name) {
  if (name.size() >= PATH_MAX) return -1;
  for (int slot = 0; slot < kMaxWritesAtOnce; ++slot) {
    int expected = kFree;
    if (!pending_temps[slot].state.compare_exchange_strong(expected, kFilling)) continue;
    std::memcpy(pending_temps[slot].name, name.c_str(), name.size() + 1);
    return slot;
  }
  return -1;
}

// Makes the file name with its slot filling until the file either is there
// (published) or has failed (free), so that a signal at any moment finds every
// temporary that exists, and never a name another program made first. slot is
// -1 when none was free: such a write only loses the clean-up on a signal.
int CreatePublished(const std::string& name, int& slot) {
  const CleanUpSignalsHeld held;
  slot = FillPendingSlot(name);
  if (slot >= 0 && ending.load()) {
    // The clean-up has begun and may have passed this slot; the end is near.
    pending_temps[slot].state.store(kFree);
    for (;;) ::pause();
  }
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  const int error = errno;
  if (slot >= 0) {
    pending_temps[slot].state.store(fd >= 0 ? kPublished : kFree);
    if (fd < 0) slot = -1;
  }
  errno = error;
  return fd;
}

void WithdrawPendingTemp(int& slot) {
  if (slot >= 0) pending_temps[slot].state.store(kFree);
  slot = -1;
}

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

// The letters of temporary names, seeded once per thread: a random device for
// each name costs a system call (or several) per file of a batch.
std::mt19937_64& NameLetters() {
  thread_local std::mt19937_64 generator{std::random_device{}()};
  return generator;
}

// The temporary file that becomes the target, made under an unpredictable name
// beside it with the mode a new file gets (0666 less the umask). Removed when it
// goes unless it has been renamed into place.
class TempFile {
 public:
  explicit TempFile(const std::string& prefix) {
    constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
      name_ = prefix;
      for (int i = 0; i < 8; ++i) name_ += kLetters[letter(NameLetters())];
      fd_ = CreatePublished(name_, pending_slot_);
      if (fd_ >= 0 || errno != EEXIST) break;
    }
    if (fd_ < 0) {
      error_ = errno;
      name_.clear();
    }
  }
  ~TempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!name_.empty()) {
      ::unlink(name_.c_str());
      WithdrawPendingTemp(pending_slot_);
    }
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
    WithdrawPendingTemp(pending_slot_);
    return true;
  }

 private:
  std::string name_;
  int fd_ = -1;
  int error_ = 0;
  int pending_slot_ = -1;
};

// Where the new file goes. An existing file is replaced where it really is, so
// that the symbolic links to it survive. A missing one is made at the end of the
// chain of links that path may start, so that a dangling link gets the file it
// names; a chain that loops is left for the creating to refuse.
std::string ReplacedPath(const std::string& path, bool exists) {
  if (exists) {
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return path;
    std::string result(resolved);
    std::free(resolved);
    return result;
  }
  std::string target = path;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    std::error_code error;
    const std::string link = std::filesystem::read_symlink(target, error).string();
    if (error) break;
    const std::size_t slash = target.rfind('/');
    target = link.starts_with('/') || slash == std::string::npos
                 ? link
                 : target.substr(0, slash + 1) + link;
  }
  return target;
}

std::uint64_t TotalSize(std::span<const BytePiece> pieces) {
  std::uint64_t total = 0;
  for (const BytePiece bytes : pieces) total += bytes.size();
  return total;
}

// For a target that cannot be replaced by a new file (a device, a pipe, a file
// in a folder where no new file may be made, a file with several names): the
// bytes go into it directly. A regular file first gets room for all of them,
// so that a full disk fails before any old byte is lost.
void WriteInPlace(const FileDescriptor& fd, bool regular, std::span<const BytePiece> pieces) {
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) throw StreamWriteError();
  if (!regular) {
    WriteAll(fd.get(), pieces);
    return;
  }
  const std::uint64_t size = TotalSize(pieces);
  if (size > 0 && ::posix_fallocate(fd.get(), 0, static_cast<off_t>(size)) != 0) {
    throw StreamWriteError();
  }
  WriteAll(fd.get(), pieces);
  if (::ftruncate(fd.get(), static_cast<off_t>(size)) != 0) throw StreamWriteError();
}

// Gives the new file the old one's owner and group as far as the process may.
// Only root may give a file away; anyone may give it a group they are in. What
// may not be given stays the user's own, which a file they may replace allows.
void KeepOwner(int fd, const struct stat& old) {
  if (::fchown(fd, old.st_uid, old.st_gid) == 0) return;
  const int ignored = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  (void)ignored;
}

}  // namespace

NewFilesFlushedTogether::NewFilesFlushedTogether() { new_files_flushed_together.fetch_add(1); }

NewFilesFlushedTogether::~NewFilesFlushedTogether() { new_files_flushed_together.fetch_sub(1); }

void NewFilesFlushedTogether::Flush(const std::string& folder) {
  const FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.valid()) throw CannotOpenFileError(folder, errno);
  if (::syncfs(fd.get()) != 0) throw StreamWriteError();
}

void RemovePendingTemporary() {
  ending.store(true);
  for (PendingTemp& pending : pending_temps) {
    int state = pending.state.load();
    // Another thread between its claim and its file: a moment's wait.
    while (state == kFilling) state = pending.state.load();
    if (state == kPublished) ::unlink(pending.name);
  }
}

void WriteFileSafely(const std::string& path, std::span<const BytePiece> pieces) {
  if (path.empty()) throw CannotCreateFileError(path, ENOENT);

  // Opening for writing without truncating asks the system whether the user may
  // write an existing target, which the rename below would not ask. O_NONBLOCK
  // keeps a pipe without a reader from hanging the open.
  const FileDescriptor existing(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat existing_stat {};
  if (existing.valid()) {
    if (::fstat(existing.get(), &existing_stat) != 0) throw CannotCreateFileError(path, errno);
  } else if (errno != ENOENT) {
    throw CannotCreateFileError(path, errno);
  }
  const std::string target = ReplacedPath(path, existing.valid());
  const bool regular = existing.valid() && S_ISREG(existing_stat.st_mode);
  // A rename would part a file with several names from the others.
  if (existing.valid() && (!regular || existing_stat.st_nlink > 1)) {
    WriteInPlace(existing, regular, pieces);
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
  if (regular) {
    // The owner first: changing it may clear mode bits.
    KeepOwner(temp.fd(), existing_stat);
    if (::fchmod(temp.fd(), existing_stat.st_mode & 0777) != 0) {
      throw CannotCreateFileError(path, errno);
    }
  }
  WriteAll(temp.fd(), pieces);
  // On the disk before the rename puts it in place: the data and the size that
  // reads it back, which fdatasync flushes as fsync does; the file's times, which
  // fsync would flush too, need not be. A file that replaces nothing has no old
  // contents to lose: with NewFilesFlushedTogether it is flushed later, with the others.
  const bool flush_now = existing.valid() || new_files_flushed_together.load() == 0;
  if ((flush_now && ::fdatasync(temp.fd()) != 0) || !temp.Close()) throw StreamWriteError();
  if (!temp.RenameTo(target)) throw CannotCreateFileError(path, errno);
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <random>
#include <set>
#include <utility>

#include "base/error.h"
#include "base/safe_file_writer.h"
#include "base/utf16_windows.h"

namespace tarvelin {

namespace {

// The temporaries being written. The console's Ctrl+C and close handler runs on
// a thread of its own, not inside another's code as a signal does, so a lock
// is all the clean-up needs.
std::mutex pending_mutex;
std::set<std::wstring> pending_temps;
bool ending = false;

Error StreamWriteError() { return Error("Stream write error"); }

Error CreateError(const std::string& path, DWORD code) {
  // Windows will not share a file that another program holds open for writing.
  if (code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION) {
    return Error("Cannot create file \"" + path + "\". It is open in another program");
  }
  return CannotCreateFileError(path, ErrnoFromWindowsError(code));
}

class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() { Close(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  void Reset(HANDLE handle) {
    Close();
    handle_ = handle;
  }
  bool Close() {
    if (!valid()) return true;
    return ::CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)) != 0;
  }

 private:
  HANDLE handle_;
};

void WriteAll(HANDLE handle, std::span<const BytePiece> pieces) {
  for (const BytePiece bytes : pieces) {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const DWORD want = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
      DWORD wrote = 0;
      if (!::WriteFile(handle, bytes.data() + done, want, &wrote, nullptr) || wrote == 0) {
        throw StreamWriteError();
      }
      done += wrote;
    }
  }
}

std::uint64_t TotalSize(std::span<const BytePiece> pieces) {
  std::uint64_t total = 0;
  for (const BytePiece bytes : pieces) total += bytes.size();
  return total;
}

bool SetSize(HANDLE handle, std::uint64_t size) {
  LARGE_INTEGER at{};
  at.QuadPart = static_cast<LONGLONG>(size);
  return ::SetFilePointerEx(handle, at, nullptr, FILE_BEGIN) && ::SetEndOfFile(handle);
}

// For a target that cannot be replaced by a new file (a device, a file in a
// folder where no new file may be made, a file with several names). A file on a
// disk first gets room for all of the bytes, so that a full disk fails before any
// old byte is lost.
void WriteInPlace(HANDLE handle, bool on_disk, std::span<const BytePiece> pieces) {
  if (!on_disk) {
    WriteAll(handle, pieces);
    return;
  }
  const std::uint64_t size = TotalSize(pieces);
  LARGE_INTEGER old_size{};
  if (!::GetFileSizeEx(handle, &old_size)) throw StreamWriteError();
  if (size > static_cast<std::uint64_t>(old_size.QuadPart) && !SetSize(handle, size)) {
    throw StreamWriteError();
  }
  LARGE_INTEGER start{};
  if (!::SetFilePointerEx(handle, start, nullptr, FILE_BEGIN)) throw StreamWriteError();
  WriteAll(handle, pieces);
  if (!SetSize(handle, size) || !::FlushFileBuffers(handle)) throw StreamWriteError();
}

// The temporary file that becomes the target, made under an unpredictable name
// beside it. Removed when it goes unless it has been moved into place.
class TempFile {
 public:
  explicit TempFile(const std::wstring& prefix) {
    constexpr wchar_t kLetters[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> letter(0, std::size(kLetters) - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::wstring name = prefix;
      for (int i = 0; i < 8; ++i) name += kLetters[letter(random)];
      if (Create(name)) return;
      if (error_ != ERROR_FILE_EXISTS && error_ != ERROR_ALREADY_EXISTS) return;
    }
  }
  ~TempFile() {
    handle_.Close();
    if (!name_.empty()) {
      ::DeleteFileW(name_.c_str());
      Withdraw();
    }
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  bool valid() const { return handle_.valid(); }
  DWORD error() const { return error_; }
  HANDLE get() const { return handle_.get(); }
  bool Close() { return handle_.Close(); }

  // Puts the closed file in place of target. ReplaceFileW keeps the old file's
  // attributes and access rights; where it cannot (another volume, a file
  // system without them), the file is moved over target instead.
  bool MoveTo(const std::wstring& target, bool exists) {
    const bool moved =
        (exists && ::ReplaceFileW(target.c_str(), name_.c_str(), nullptr,
                                  REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) ||
        ::MoveFileExW(name_.c_str(), target.c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!moved) {
      error_ = ::GetLastError();
      return false;
    }
    Withdraw();
    name_.clear();
    return true;
  }

 private:
  // Made and published under the lock, so that the clean-up finds every
  // temporary that exists; once it has begun, no new one is made and the
  // thread waits for the end that is near.
  bool Create(const std::wstring& name) {
    std::unique_lock lock(pending_mutex);
    if (ending) {
      lock.unlock();
      ::Sleep(INFINITE);
    }
    const HANDLE handle = ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
      error_ = ::GetLastError();
      return false;
    }
    handle_.Reset(handle);
    name_ = name;
    pending_temps.insert(name_);
    return true;
  }
  void Withdraw() {
    const std::lock_guard lock(pending_mutex);
    pending_temps.erase(name_);
  }

  std::wstring name_;
  Handle handle_{INVALID_HANDLE_VALUE};
  DWORD error_ = 0;
};

}  // namespace

// Flushing a whole volume at once takes an administrator's handle to it, so
// each new file is flushed before its move, as a replacing one is: the files
// are on the disk when Flush is called, and it only checks the folder.
NewFilesFlushedTogether::NewFilesFlushedTogether() = default;

NewFilesFlushedTogether::~NewFilesFlushedTogether() = default;

void NewFilesFlushedTogether::Flush(const std::string& folder) {
  const DWORD attributes = ::GetFileAttributesW(ToUtf16(folder).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    throw CannotOpenFileError(folder, ErrnoFromWindowsError(::GetLastError()));
  }
}

void RemovePendingTemporary() {
  const std::lock_guard lock(pending_mutex);
  ending = true;
  for (const std::wstring& name : pending_temps) ::DeleteFileW(name.c_str());
  pending_temps.clear();
}

void WriteFileSafely(const std::string& path, std::span<const BytePiece> pieces) {
  if (path.empty()) throw CannotCreateFileError(path, ENOENT);
  const std::wstring target = ToUtf16(path);
  const DWORD attributes = ::GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    throw CannotCreateFileError(path, EISDIR);
  }

  // Opening for writing asks the system whether the user may write an existing
  // target (a read-only one, one another program holds), which the replacing
  // below would not ask.
  Handle existing(::CreateFileW(target.c_str(), GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  const DWORD open_error = existing.valid() ? 0 : ::GetLastError();
  if (!existing.valid() && open_error != ERROR_FILE_NOT_FOUND) throw CreateError(path, open_error);
  bool on_disk = false;
  if (existing.valid()) {
    on_disk = ::GetFileType(existing.get()) == FILE_TYPE_DISK;
    BY_HANDLE_FILE_INFORMATION information{};
    // Replacing would part a file with several names from the others.
    if (!on_disk || (::GetFileInformationByHandle(existing.get(), &information) &&
                     information.nNumberOfLinks > 1)) {
      WriteInPlace(existing.get(), on_disk, pieces);
      return;
    }
  }

  const std::size_t slash = target.find_last_of(L"\\/");
  const std::wstring folder = slash == std::wstring::npos ? L"" : target.substr(0, slash + 1);
  const std::wstring base = slash == std::wstring::npos ? target : target.substr(slash + 1);
  TempFile temp(folder + L"." + base.substr(0, 200) + L".");
  if (!temp.valid()) {
    if (existing.valid() && temp.error() == ERROR_ACCESS_DENIED) {
      WriteInPlace(existing.get(), true, pieces);
      return;
    }
    throw CreateError(path, temp.error());
  }
  WriteAll(temp.get(), pieces);
  if (!::FlushFileBuffers(temp.get()) || !temp.Close()) throw StreamWriteError();
  const bool exists = existing.valid();
  existing.Close();
  if (!temp.MoveTo(target, exists)) throw CreateError(path, temp.error());
}

}  // namespace tarvelin

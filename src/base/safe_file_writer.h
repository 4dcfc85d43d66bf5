// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tarvelin {

// One piece of a file's bytes; a file is written from several, in order, so
// that a writer can hand over a header and a bitmap's own memory without
// joining them first.
using BytePiece = std::span<const std::uint8_t>;

// Writes the pieces, one after the other, as the file at path. The bytes go to
// a new file in the same folder that is renamed over path only once complete
// and flushed, so a failure never harms an existing file and leaves no
// temporary behind. A replaced file keeps its permission bits, and its owner
// and group as far as the process may give them; a symbolic link keeps pointing
// at the new file, and a dangling one gets the file it names. Where no new file
// can be put in its place (a device or pipe, a writable file in a folder that
// takes no new files, a file with several names) the bytes go straight into it,
// a regular file having first been given room for all of them so that a full
// disk leaves it as it was.
// Raises "Cannot create file "<path>". <reason>" when path cannot be created or
// the user may not write it, and "Stream write error" when writing fails.
void WriteFileSafely(const std::string& path, std::span<const BytePiece> pieces);

// While one lives, a WriteFileSafely call whose file replaces nothing, and so
// has no old contents to lose, renames it into place unflushed; Flush then puts
// all of them on the disk at once. A replacing call still flushes its file
// before the rename. For a run that writes many new files (batch).
class NewFilesFlushedTogether {
 public:
  NewFilesFlushedTogether();
  ~NewFilesFlushedTogether();
  NewFilesFlushedTogether(const NewFilesFlushedTogether&) = delete;
  NewFilesFlushedTogether& operator=(const NewFilesFlushedTogether&) = delete;

  // Flushes the file system that holds folder (syncfs), so that every file
  // written to it before is on the disk. Raises "Cannot open file ..." when
  // folder cannot be opened and "Stream write error" when flushing fails.
  static void Flush(const std::string& folder);
};

// How many WriteFileSafely calls may run at once, on as many threads, with their
// temporaries still removed by RemovePendingTemporary; a call beyond them only
// loses that clean-up.
inline constexpr int kMaxWritesAtOnce = 256;

// Removes the temporary files of the WriteFileSafely calls in progress, on
// every thread; a call that has yet to make its temporary waits for the end
// and makes none. Async-signal-safe: for the handler of a signal that ends the
// program while it writes.
void RemovePendingTemporary();

}  // namespace tarvelin

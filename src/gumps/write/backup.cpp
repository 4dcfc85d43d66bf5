// SPDX-License-Identifier: MIT
#include "gumps/write/backup.h"

#include <filesystem>
#include <limits>
#include <system_error>
#include <vector>

#include "base/file_bytes.h"
#include "base/safe_file_writer.h"
#include "base/utf8_path.h"

namespace tarvelin {

namespace {

// Both directions of copying work the same way: the source is read completely into memory, then
// handed to the safe writer as one piece, so a source that fails to read raises before the target
// is touched.
void CopyFile(const std::string& from, const std::string& to) {
  const std::vector<std::uint8_t> bytes =
      FileBytes(from).ReadAll(std::numeric_limits<std::uint64_t>::max());
  const BytePiece pieces[] = {bytes};
  WriteFileSafely(to, pieces);
}

// Whether anything, a dangling link included, has that name.
bool Taken(const std::string& path) {
  // A status that cannot be read has type none, not not_found, and so counts as taken.
  std::error_code error;
  return std::filesystem::symlink_status(Utf8Path(path), error).type() !=
         std::filesystem::file_type::not_found;
}

}  // namespace

std::string BackUpBeside(const std::string& path) {
  std::string backup = path + ".bak";
  for (int n = 1; Taken(backup); ++n) backup = path + ".bak." + std::to_string(n);
  CopyFile(path, backup);
  return backup;
}

void RestoreBackup(const std::string& backup, const std::string& path) { CopyFile(backup, path); }

}  // namespace tarvelin

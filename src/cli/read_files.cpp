// SPDX-License-Identifier: MIT
#include "cli/read_files.h"

#include <filesystem>

#include "base/error.h"
#include "base/file_identity.h"
#include "base/utf8_path.h"
#include "files/file_name.h"

namespace tarvelin {

// Gathers the client files a command may read, and stops the command before its output replaces
// one of them. The list from the first function, joined with the command's other inputs, goes to
// the second before anything is written. An error while listing ends the list early instead of
// raising.
std::vector<std::string> ClientFilesIn(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code error;
  for (std::filesystem::directory_iterator it(Utf8Path(folder), error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = LowercaseAscii(it->path().filename().string());
    if (name == "gumpartlegacymul.uop" || name == "gumpidx.mul" || name == "gumpart.mul" ||
        name == "hues.mul") {
      files.push_back(it->path().string());
    }
  }
  return files;
}

void RefuseWritingOverReadFiles(const std::string& output, const std::vector<std::string>& read,
                                const std::string& command) {
  const std::optional<FileIdentity> out = IdentityOfFile(output);
  if (!out) return;
  for (const std::string& file : read) {
    // A read file without an identity compares unequal, because out is known to hold one here.
    if (IdentityOfFile(file) == out) {
      throw Error("\"" + output + "\" is one of the files read; " + command +
                  " does not write over them");
    }
  }
}

}  // namespace tarvelin

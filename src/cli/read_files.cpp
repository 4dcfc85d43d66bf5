// SPDX-License-Identifier: MIT
#include "cli/read_files.h"

#include <sys/stat.h>

#include <filesystem>

#include "base/error.h"
#include "files/file_name.h"

namespace tarvelin {

std::vector<std::string> ClientFilesIn(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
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
  struct stat out {};
  if (::stat(output.c_str(), &out) != 0) return;
  for (const std::string& file : read) {
    struct stat in {};
    if (::stat(file.c_str(), &in) == 0 && in.st_dev == out.st_dev && in.st_ino == out.st_ino) {
      throw Error("\"" + output + "\" is one of the files read; " + command +
                  " does not write over them");
    }
  }
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "cli/batch_plan.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "base/error.h"
#include "base/file_identity.h"
#include "base/utf8_path.h"
#include "files/file_name.h"

namespace tarvelin {

namespace fs = std::filesystem;

namespace {

bool IsItemFileName(const fs::path& path) {
  const std::string name = path.filename().string();
  if (name.starts_with('.')) return false;
  const std::string extension = LowercaseAscii(path.extension().string());
  return extension == ".bmp" || extension == ".png";
}

// The item files of folder, sorted by path so that every run lists them alike.
std::vector<fs::path> ItemFilesIn(const std::string& folder, bool recursive) {
  std::vector<fs::path> files;
  std::error_code error;
  const auto add = [&](const fs::directory_entry& entry) {
    std::error_code ignored;
    if (entry.is_regular_file(ignored) && IsItemFileName(entry.path())) {
      files.push_back(entry.path());
    }
  };
  // Folder links are not followed into, so a link loop cannot trap the walk.
  if (recursive) {
    for (fs::recursive_directory_iterator it(Utf8Path(folder), error), end; !error && it != end;
         it.increment(error)) {
      add(*it);
    }
  } else {
    for (fs::directory_iterator it(Utf8Path(folder), error), end; !error && it != end;
         it.increment(error)) {
      add(*it);
    }
  }
  if (error) throw CannotOpenFileError(folder, error.value());
  std::sort(files.begin(), files.end());
  return files;
}

// The same file whatever way its path is spelt, for files that exist or not.
fs::path Identity(const fs::path& path) {
  std::error_code error;
  fs::path canonical = fs::weakly_canonical(path, error);
  return error ? fs::absolute(path).lexically_normal() : canonical;
}

}  // namespace

std::vector<BatchItem> PlanBatch(const std::vector<std::string>& inputs,
                                 const std::string& out_folder, PictureFormat format,
                                 bool recursive) {
  std::vector<fs::path> files;
  for (const std::string& input : inputs) {
    std::error_code ignored;
    if (fs::is_directory(Utf8Path(input), ignored)) {
      const std::vector<fs::path> found = ItemFilesIn(input, recursive);
      files.insert(files.end(), found.begin(), found.end());
    } else {
      files.push_back(Utf8Path(input));
    }
  }

  const std::string extension = format == PictureFormat::kPng ? ".png" : ".bmp";
  std::vector<BatchItem> items;
  std::set<fs::path> input_identities;
  std::map<fs::path, std::string> writers;  // output identity -> the input that writes it
  for (const fs::path& file : files) {
    if (!input_identities.insert(Identity(file)).second) continue;
    const fs::path output = Utf8Path(out_folder) / Utf8Path(file.stem().string() + extension);
    const auto [at, added] = writers.emplace(Identity(output), file.string());
    if (!added) {
      throw Error("Both \"" + at->second + "\" and \"" + file.string() +
                  "\" would be written to \"" + output.string() + "\"; rename one of them");
    }
    items.push_back({file.string(), output.string()});
  }
  // An output that does not exist yet cannot be an input that can be read;
  // one that exists is compared by its identity, which sees links too.
  std::set<FileIdentity> input_identities_on_disk;
  for (const BatchItem& item : items) {
    if (const auto identity = IdentityOfFile(item.input))
      input_identities_on_disk.insert(*identity);
  }
  for (const BatchItem& item : items) {
    const auto identity = IdentityOfFile(item.output);
    if (identity && input_identities_on_disk.contains(*identity)) {
      throw Error("\"" + item.output + "\" is one of the inputs; batch does not write over them");
    }
  }
  return items;
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "cli/batch_plan.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>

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

// The same file whatever way its path is spelt, for files that exist or not.
fs::path Identity(const fs::path& path) {
  std::error_code error;
  fs::path canonical = fs::weakly_canonical(path, error);
  return error ? fs::absolute(path).lexically_normal() : canonical;
}

// Identity(path) for an entry of a folder whose Identity is known, given
// whether the entry is itself a link: the same path unless it is. Spares the
// walk of every component for each of thousands of files.
fs::path IdentityOfEntry(const fs::path& folder_identity, const fs::path& path, bool link) {
  return link ? Identity(path) : folder_identity / path.filename();
}

// Paths hashed as they compare, component by component.
struct PathHash {
  std::size_t operator()(const fs::path& path) const { return fs::hash_value(path); }
};

// An item file and its Identity.
struct FoundFile {
  fs::path path;
  fs::path identity;
  bool operator<(const FoundFile& other) const { return path < other.path; }
};

// Collects the item files under the input folders, and the folders that could
// not be listed, each by its own path.
class ItemWalk {
 public:
  ItemWalk(const std::string& out_folder, bool recursive)
      : out_folder_(IdentityOfFile(out_folder)), recursive_(recursive) {}

  // Adds the item files of folder, and of its subfolders when recursive, sorted
  // by path so that every run lists them alike.
  void AddFolder(const fs::path& folder) {
    const std::size_t first = files_.size();
    Walk(folder, Identity(folder));
    std::sort(files_.begin() + static_cast<std::ptrdiff_t>(first), files_.end());
  }

  void AddFile(const fs::path& file) { files_.push_back({file, Identity(file)}); }

  const std::vector<FoundFile>& files() const { return files_; }
  std::vector<std::string>& unread_folders() { return unread_folders_; }

 private:
  void Walk(const fs::path& folder, const fs::path& folder_identity) {
    std::vector<fs::path> subfolders;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
      std::error_code ignored;
      // Folder links are not followed into, so a link loop cannot trap the walk.
      if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
        subfolders.push_back(it->path());
      } else if (it->is_regular_file(ignored) && IsItemFileName(it->path())) {
        // The listing tells a link from a file without a look-up of its own.
        files_.push_back(
            {it->path(), IdentityOfEntry(folder_identity, it->path(), it->is_symlink(ignored))});
      }
    }
    if (error) {
      unread_folders_.push_back("Cannot open folder \"" + folder.string() + "\". " +
                                std::strerror(error.value()));
    }
    if (!recursive_) return;
    std::sort(subfolders.begin(), subfolders.end());
    for (const fs::path& subfolder : subfolders) {
      if (out_folder_ && IdentityOfFile(subfolder.string()) == out_folder_) continue;
      Walk(subfolder, folder_identity / subfolder.filename());
    }
  }

  std::optional<FileIdentity> out_folder_;
  bool recursive_;
  std::vector<FoundFile> files_;
  std::vector<std::string> unread_folders_;
};

}  // namespace

BatchPlan PlanBatch(const std::vector<std::string>& inputs, const std::string& out_folder,
                    PictureFormat format, bool recursive) {
  ItemWalk walk(out_folder, recursive);
  for (const std::string& input : inputs) {
    std::error_code ignored;
    if (fs::is_directory(Utf8Path(input), ignored)) {
      walk.AddFolder(Utf8Path(input));
    } else {
      walk.AddFile(Utf8Path(input));
    }
  }

  const std::string extension = format == PictureFormat::kPng ? ".png" : ".bmp";
  BatchPlan plan;
  std::unordered_set<fs::path, PathHash> input_identities;
  // output identity -> the input that writes it
  std::unordered_map<fs::path, std::string, PathHash> writers;
  const fs::path out_identity = Identity(Utf8Path(out_folder));
  // The items whose outputs may exist already, in item order.
  std::vector<std::size_t> present_outputs;
  for (const auto& [file, identity] : walk.files()) {
    if (!input_identities.insert(identity).second) continue;
    const fs::path output = Utf8Path(out_folder) / Utf8Path(file.stem().string() + extension);
    std::error_code unknown;
    const fs::file_status status = fs::symlink_status(output, unknown);
    const auto [at, added] = writers.emplace(
        IdentityOfEntry(out_identity, output, fs::is_symlink(status)), file.string());
    if (!added) {
      throw Error("Both \"" + at->second + "\" and \"" + file.string() +
                  "\" would be written to \"" + output.string() + "\"; rename one of them");
    }
    plan.items.push_back({file.string(), output.string()});
    if (status.type() != fs::file_type::not_found) present_outputs.push_back(plan.items.size() - 1);
  }
  // An output that does not exist yet cannot be an input that can be read;
  // one that exists is compared by device and inode, which sees links too.
  // A first run into a new folder has none, and needs no input looked at.
  if (!present_outputs.empty()) {
    std::set<FileIdentity> input_inodes;
    for (const BatchItem& item : plan.items) {
      if (const auto identity = IdentityOfFile(item.input)) input_inodes.insert(*identity);
    }
    for (const std::size_t index : present_outputs) {
      const std::string& output = plan.items[index].output;
      const auto identity = IdentityOfFile(output);
      if (identity && input_inodes.contains(*identity)) {
        throw Error("\"" + output + "\" is one of the inputs; batch does not write over them");
      }
    }
  }
  plan.unread_folders = std::move(walk.unread_folders());
  return plan;
}

}  // namespace tarvelin

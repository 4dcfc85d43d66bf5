// SPDX-License-Identifier: MIT
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace tarvelin::testing {

// A fresh folder under parent (by default the system's temporary folder),
// removed with its contents when the object goes.
class TempDir {
 public:
  // mkdtemp overwrites the six X's in place, so it needs a writable buffer, and it makes the
  // folder accessible to its owner only.
  explicit TempDir(const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
    std::string pattern = (parent / "tarvelin-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempDir() {
    // The error_code overload reports failure through its argument; an exception leaving a
    // destructor would end the test program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would delete the same folder a second time, perhaps while the other object still uses
  // it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

inline void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// The names of the entries of folder.
inline std::set<std::string> NamesIn(const std::filesystem::path& folder) {
  // Directory iteration order is unspecified; the set sorts the names, so tests can compare them
  // directly.
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

inline std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // The stream buffer iterator takes raw characters, whitespace included.
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace tarvelin::testing

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/utf8_path.h"

namespace tarvelin::testing {

// A fresh folder under parent (by default the system's temporary folder),
// removed with its contents when the object goes.
class TempDir {
 public:
  // A name no other folder has: create_directory makes it only when it is new.
  explicit TempDir(const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
    constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
    for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
      std::string name = "tarvelin-";
      for (int i = 0; i < 8; ++i) name += kLetters[letter(random)];
      if (std::filesystem::create_directory(parent / name)) path_ = parent / name;
    }
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The path of name (UTF-8) in the folder, as UTF-8.
  std::string File(const std::string& name) const { return (path_ / Utf8Path(name)).string(); }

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

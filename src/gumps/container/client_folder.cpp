// SPDX-License-Identifier: MIT
#include "gumps/container/client_folder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/error.h"

namespace tarvelin {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace

std::optional<std::string> FindClientFile(const std::string& folder, std::string_view name) {
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error) throw Error("Cannot open folder \"" + folder + "\". " + error.message());
  std::optional<std::filesystem::path> found;
  for (const std::filesystem::directory_entry& entry : entries) {
    const std::string file_name = entry.path().filename().string();
    if (!SameIgnoringCase(file_name, name) || !entry.is_regular_file(error)) continue;
    if (!found || file_name < found->filename().string()) found = entry.path();
  }
  if (!found) return std::nullopt;
  return found->string();
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "files/file_name.h"

namespace tarvelin {

namespace {

// What ends a folder's name: "/", and on Windows "\" as well.
#ifdef _WIN32
constexpr const char* kSeparators = "/\\";
#else
constexpr const char* kSeparators = "/";
#endif

// Gives the index of the extension's dot or npos, so ExtractFileExt and ChangeFileExt agree on
// where an extension begins.
std::string::size_type ExtensionStart(const std::string& name) {
  const auto dot = name.rfind('.');
  const auto slash = name.find_last_of(kSeparators);
  // A dot in a folder's name does not count: "a.b/c" has its dot at 1 and its separator at 3.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
    return std::string::npos;
  }
  return dot;
}

}  // namespace

std::string ExtractFileExt(const std::string& name) {
  const auto start = ExtensionStart(name);
  return start == std::string::npos ? std::string() : name.substr(start);
}

std::string ExtractFilePath(const std::string& name) {
  const auto slash = name.find_last_of(kSeparators);
  // Keeping the separator lets this result and ExtractFileName's join back into name.
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

std::string ExtractFileName(const std::string& name) {
  const auto slash = name.find_last_of(kSeparators);
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

std::string ChangeFileExt(const std::string& name, const std::string& extension) {
  // With no extension the count is npos, so substr keeps the whole name; extension must bring its
  // own dot.
  return name.substr(0, ExtensionStart(name)) + extension;
}

std::string LowercaseAscii(std::string text) {
  for (char& c : text) {
    // Bytes outside A-Z, such as those of UTF-8 letters, pass unchanged whatever the locale.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <string>

#include "base/utf8_path.h"

namespace tarvelin::testing {

// text with Windows's path separator turned into "/", so that a message that
// names paths compares with one built with "/"; text as it is elsewhere.
inline std::string WithSlashes(std::string text) {
#ifdef _WIN32
  std::replace(text.begin(), text.end(), '\\', '/');
#endif
  return text;
}

// The path of name in folder (both UTF-8), joined with the system's separator
// as the program joins them.
inline std::string PathIn(const std::string& folder, const std::string& name) {
  return (Utf8Path(folder) / Utf8Path(name)).string();
}

}  // namespace tarvelin::testing

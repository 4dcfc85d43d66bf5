// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <string>

namespace tarvelin::testing {

// text with Windows's path separator turned into "/", so that a message that
// names paths compares with one built with "/"; text as it is elsewhere.
inline std::string WithSlashes(std::string text) {
#ifdef _WIN32
  std::replace(text.begin(), text.end(), '\\', '/');
#endif
  return text;
}

}  // namespace tarvelin::testing

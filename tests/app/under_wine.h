// SPDX-License-Identifier: MIT
#pragma once

#include <QLibrary>

namespace tarvelin::testing {

// Whether the tests run under Wine rather than on Windows or Linux: Wine's
// ntdll.dll exports wine_get_version, Windows's does not.
inline bool UnderWine() {
#ifdef _WIN32
  return QLibrary::resolve("ntdll", "wine_get_version") != nullptr;
#else
  return false;
#endif
}

}  // namespace tarvelin::testing

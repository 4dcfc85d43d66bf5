// SPDX-License-Identifier: MIT
#include "cli/hue_file.h"

#include <cerrno>

#include "base/error.h"

namespace tarvelin {

// Loads a hue file and raises an error for a table that did not load or, in the stricter form, for
// one of 0 hues.
HueTable LoadAskedHueFile(const std::string& path) {
  HueTable table;
  table.LoadHues(path);
  // ENOENT is the reason given whenever HuesLoaded is false.
  if (!table.HuesLoaded()) throw CannotOpenFileError(path, ENOENT);
  return table;
}

void RequireHues(const HueTable& table, const std::string& path) {
  if (table.HueCount() == 0) throw Error("The hue file \"" + path + "\" holds no hues");
}

HueTable ReadHueFile(const std::string& path) {
  HueTable table = LoadAskedHueFile(path);
  RequireHues(table, path);
  return table;
}

}  // namespace tarvelin

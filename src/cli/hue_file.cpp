// SPDX-License-Identifier: MIT
#include "cli/hue_file.h"

#include <cerrno>

#include "base/error.h"

namespace tarvelin {

// Loads hue tables for commands that cannot do without them. A table still unloaded after LoadHues
// becomes an ENOENT error, and ReadHueFile adds the refusal of an empty table.
HueTable LoadAskedHueFile(const std::string& path) {
  HueTable table;
  table.LoadHues(path);
  if (!table.HuesLoaded()) throw CannotOpenFileError(path, ENOENT);
  return table;
}

HueTable ReadHueFile(const std::string& path) {
  HueTable table = LoadAskedHueFile(path);
  if (table.HueCount() == 0) throw Error("The hue file \"" + path + "\" holds no hues");
  return table;
}

}  // namespace tarvelin

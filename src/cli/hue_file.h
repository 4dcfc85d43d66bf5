// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "colour/hue_table.h"

namespace tarvelin {

// The hue table of the file at path, for a command that was asked to use it:
// raises "Cannot open file ..." when the file is missing or unreadable (where
// the window would quietly go without hues). A file of no whole block gives a
// table of 0 hues, as it does in the window.
HueTable LoadAskedHueFile(const std::string& path);

// Raises "The hue file "<path>" holds no hues" when table, read from path, has
// not one whole block.
void RequireHues(const HueTable& table, const std::string& path);

// LoadAskedHueFile, and RequireHues of what it read.
HueTable ReadHueFile(const std::string& path);

}  // namespace tarvelin

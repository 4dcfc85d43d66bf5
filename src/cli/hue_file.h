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

// LoadAskedHueFile, and also raises "The hue file "<path>" holds no hues" when
// the file has not one whole block.
HueTable ReadHueFile(const std::string& path);

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "colour/hue_table.h"

namespace tarvelin {

// The hue table of the file at path, for a command that was asked to use it:
// raises "Cannot open file ..." when the file is missing or unreadable (where
// the window would quietly go without hues), and "The hue file "<path>" holds
// no hues" when it has not one whole block.
HueTable ReadHueFile(const std::string& path);

}  // namespace tarvelin

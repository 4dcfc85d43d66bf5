// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace tarvelin {

// The value of text when it is a whole decimal integer within min..max.
std::optional<int> IntegerArgument(const std::string& text, int min, int max);

}  // namespace tarvelin

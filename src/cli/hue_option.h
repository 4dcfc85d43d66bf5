// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tarvelin {

// The hue number that the text of a --hue option gives, as the hue number field
// takes it: an optional sign and digits, kept within 0..2999, and 0 beyond the
// 32-bit range. Nothing for any other text.
std::optional<std::int32_t> HueNumberOfText(const std::string& text);

}  // namespace tarvelin

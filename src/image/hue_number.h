// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

namespace tarvelin {

inline constexpr std::int32_t kMinHueNumber = 0;
inline constexpr std::int32_t kMaxHueNumber = 2999;

// The integer that text spells in decimal (an optional sign, then digits, within
// the 32-bit range), or 0 for any other text: empty, a lone sign, letters.
std::int32_t IntegerValueOf(std::string_view text);

// The hue number kept within 0..2999.
std::int32_t ClampHueNumber(std::int32_t n);

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <cstdint>

namespace tarvelin {

// The integer that text spells in decimal, with an optional sign. Raises Error
// "'<text>' is not a valid integer value" for any other text.
std::int32_t StrToInt(const QString& text);

}  // namespace tarvelin

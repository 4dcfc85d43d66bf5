// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

#include "gumps/container/gump_file.h"
#include "gumps/container/gump_location.h"

namespace tarvelin {

// Where gumpidx.mul (idx) puts gump id in gumpart.mul: its 12-byte record,
// read on demand. Nothing when the file has no record id or the record marks
// no gump (negative offset, length 0 or less). Raises "Stream read error" when
// reading fails.
std::optional<GumpLocation> ReadMulLocation(const GumpFile& idx, std::int32_t id);

}  // namespace tarvelin

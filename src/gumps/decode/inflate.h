// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "gumps/container/gump_error.h"

namespace tarvelin {

// The zlib stream stored inflated to exactly inflated_length bytes. Raises
// GumpError naming source when no zlib stream of that size can inflate to
// that length, the stream is broken, or it inflates to another length.
std::vector<std::uint8_t> Inflate(std::span<const std::uint8_t> stored,
                                  std::int64_t inflated_length, const GumpSource& source);

}  // namespace tarvelin

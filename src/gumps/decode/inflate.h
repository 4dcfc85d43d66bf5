// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "gumps/container/gump_error.h"

namespace tarvelin {

// Raises GumpError naming source when no zlib stream of stored's size can
// inflate to inflated_length bytes.
void CheckInflatedLength(std::span<const std::uint8_t> stored, std::int64_t inflated_length,
                         const GumpSource& source);

// The first count bytes that the zlib stream stored inflates to, or fewer when
// the stream ends or breaks before them, read without inflating the rest.
std::vector<std::uint8_t> InflateHead(std::span<const std::uint8_t> stored, std::size_t count);

// The zlib stream stored inflated to exactly inflated_length bytes. Raises
// as CheckInflatedLength, and GumpError naming source when the stream is
// broken or inflates to another length.
std::vector<std::uint8_t> Inflate(std::span<const std::uint8_t> stored,
                                  std::int64_t inflated_length, const GumpSource& source);

}  // namespace tarvelin

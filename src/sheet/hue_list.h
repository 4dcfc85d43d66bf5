// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelin {

// The most hues one sheet shows.
inline constexpr std::size_t kMaxSheetHues = 1000;

// The hue numbers that text lists, in its order: entries separated by commas,
// each a hue number N or a range N-M (N <= M, both included), spaces allowed
// around numbers, dashes and commas. Every number must lie within 1..max_hue.
// Returns nothing with error set to a one-line reason, naming the entry, for an
// empty list or entry, a number that is malformed or out of range, a reversed
// range, a hue listed twice (also through overlapping ranges) and a list of
// more than kMaxSheetHues hues.
std::optional<std::vector<std::int32_t>> ParseHueList(std::string_view text, std::int32_t max_hue,
                                                      std::string& error);

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tarvelin {

// What UndoRankingTransform gives for inflated, or nothing when the data is
// anything but well formed or the processor lacks the AVX-512 byte permutes
// (VBMI) that hold 64 places of a list in one register: the reference then
// runs and reports.
std::optional<std::vector<std::uint8_t>> UndoRankingTransformFast(
    std::span<const std::uint8_t> inflated);

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

namespace tarvelin {

// How a row of an RLE image, kept as the places where its colours start,
// becomes pixels: with SSE2, which every x86-64 processor has, four pixels a
// step; with AVX2, eight a step from a table; with AVX-512, sixteen a step.
// Each step waits for the one before (the pixel before it), so wider steps are
// what makes it faster.
enum class RleExpandWay { kSse2, kAvx2, kAvx512 };

// Every way this processor runs, kSse2 first and the fastest last.
std::vector<RleExpandWay> RleExpandWaysHere();

// The last of RleExpandWaysHere().
RleExpandWay FastestRleExpandWay();

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

namespace tarvelin {

// How gump data is stored.
enum class GumpCompression : std::int32_t {
  kStored = 0,
  kZlib = 1,
  kZlibRanked = 3,  // zlib, then the move-to-front and symbol-ranking transform
};

struct GumpSize {
  std::int64_t width;
  std::int64_t height;
};

// Where an index puts a gump's bytes in the art file, as the index says it:
// the numbers are checked against the file only when the gump is read.
struct GumpLocation {
  std::int64_t offset = 0;
  std::int64_t stored_length = 0;
  std::int64_t inflated_length = 0;
  std::int32_t compression = 0;  // a GumpCompression, or whatever the file holds
  // gumpidx.mul gives the size; the data of a UOP entry starts with it instead.
  std::optional<GumpSize> size;
};

}  // namespace tarvelin

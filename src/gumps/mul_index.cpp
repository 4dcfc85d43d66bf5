// SPDX-License-Identifier: MIT
#include "gumps/mul_index.h"

#include "gumps/le_read.h"

namespace tarvelin {

namespace {

// Turns an id into a gump's location by reading the 12-byte index record at that place, or gives
// nothing when the record is absent or empty.
constexpr std::int64_t kRecordSize = 12;

}  // namespace

std::optional<GumpLocation> ReadMulLocation(const GumpFile& idx, std::int32_t id) {
  // The division drops a partial last record: 30 bytes hold ids 0 and 1.
  if (id < 0 || static_cast<std::uint64_t>(id) >= idx.Size() / kRecordSize) return std::nullopt;
  std::uint8_t record[kRecordSize];
  idx.ReadAt(id * kRecordSize, sizeof record, record);
  const std::int32_t offset = LoadI32(record);
  const std::int32_t length = LoadI32(record + 4);
  if (offset < 0 || length <= 0) return std::nullopt;
  // The record keeps height, at byte 8, before width.
  return GumpLocation{
      .offset = offset,
      .stored_length = length,
      .inflated_length = length,
      .compression = 0,
      .size = GumpSize{.width = LoadU16(record + 10), .height = LoadU16(record + 8)}};
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "gumps/container/mul_index.h"

#include "base/byte_order.h"

namespace tarvelin {

namespace {

// Turns a gump id into a location by reading the one fixed-size record at id times 12, once the id
// is checked against the file's size.
constexpr std::int64_t kRecordSize = 12;

}  // namespace

std::optional<GumpLocation> ReadMulLocation(const GumpFile& idx, std::int32_t id) {
  // The division drops a partial record at the end: a file of 30 bytes has records 0 and 1.
  if (id < 0 || static_cast<std::uint64_t>(id) >= idx.Size() / kRecordSize) return std::nullopt;
  std::uint8_t bytes[kRecordSize];
  const std::span<const std::uint8_t> record(bytes);
  idx.ReadAt(id * kRecordSize, sizeof bytes, bytes);
  const auto offset = static_cast<std::int32_t>(ReadUint32Le(record, 0));
  const auto length = static_cast<std::int32_t>(ReadUint32Le(record, 4));
  if (offset < 0 || length <= 0) return std::nullopt;
  return GumpLocation{
      .offset = offset,
      .stored_length = length,
      .inflated_length = length,
      .compression = 0,
      .size = GumpSize{.width = ReadUint16Le(record, 10), .height = ReadUint16Le(record, 8)}};
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "gumps/write/mul_put.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "base/error.h"
#include "gumps/write/gump_encode.h"

namespace tarvelin {

namespace {

// Appends a gump's encoded rows to the art file, then points a 12-byte index record at them. Both
// writes go through the caller's ContainerChange, which can reverse them. The rows are flushed
// before the record is written, so that the index does not refer to bytes that are not yet stored.
constexpr std::uint64_t kRecordSize = 12;

}  // namespace

void PutMulGump(LockedFile& idx, LockedFile& art, std::int32_t id, const GumpWords& gump,
                ContainerChange& change) {
  const std::vector<std::uint8_t> rows = EncodeGumpRows(gump);
  // The record's offset and length are i32.
  constexpr auto kMaxOffset = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
  const std::uint64_t art_size = art.Size();
  // The first test keeps the subtraction in the second from wrapping.
  if (art_size > kMaxOffset || rows.size() > kMaxOffset - art_size) {
    throw Error("The gump art file \"" + art.Path() + "\" cannot take " +
                std::to_string(rows.size()) +
                " bytes more: its index points at most 2 GiB into it");
  }
  const std::uint64_t offset = change.Append(art, rows);
  change.Flush(art);

  // Records between the index's end and id mark no gump.
  const std::uint64_t records = idx.Size() / kRecordSize;
  const auto record = static_cast<std::uint64_t>(id);
  const std::uint64_t first = std::min(records, record);
  // With 5 records and id 7, first is 5 and three records are written: 5 and 6 stay 0xFF, 7 is
  // filled in below. With id 2, only that record is overwritten.
  std::vector<std::uint8_t> bytes((record + 1 - first) * kRecordSize, 0xFF);
  std::uint8_t* at = bytes.data() + (record - first) * kRecordSize;
  PutUint32Le(at, static_cast<std::uint32_t>(offset));
  PutUint32Le(at + 4, static_cast<std::uint32_t>(rows.size()));
  PutUint16Le(at + 8, static_cast<std::uint16_t>(gump.height));
  PutUint16Le(at + 10, static_cast<std::uint16_t>(gump.width));
  change.Write(idx, first * kRecordSize, bytes);
  change.Flush(idx);
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "gumps/write/uop_put.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/byte_order.h"
#include "gumps/container/uop_hash.h"
#include "gumps/write/uop_entry_data.h"

namespace tarvelin {

namespace {

// Stores one gump in a UOP container so that nothing refers to new bytes before they are flushed.
// PutUopGump encodes the gump and appends it, which gives the offset its record needs, then picks
// one of three places for that record. Every write goes through the caller's ContainerChange,
// whose Flush calls mark the points that must not be reordered.
constexpr std::size_t kRecordSize = 34;
constexpr std::size_t kBlockHeaderSize = 12;
constexpr std::uint64_t kFirstBlockField = 12;  // in the file header
constexpr std::uint64_t kEntryCountField = 24;  // in the file header
constexpr std::uint64_t kNextBlockField = 4;    // in a block's header
// The slots of a new block when the header's entries per block is no size for one.
constexpr std::uint32_t kFallbackBlockSlots = 1000;
// Bounds a new block at 12 + 65536 x 34 = 2228236 bytes, whatever the header says.
constexpr std::uint32_t kMaxBlockSlots = 65536;

using Record = std::array<std::uint8_t, kRecordSize>;

// A block of the given slots holding record in its first and none in the rest.
std::vector<std::uint8_t> NewBlock(std::uint32_t slots, const Record& record) {
  // The zero fill also leaves the link at byte 4 as 0, so the new block names no next one. With
  // 1000 slots the block takes 34012 bytes.
  std::vector<std::uint8_t> block(kBlockHeaderSize + std::size_t{slots} * kRecordSize, 0);
  PutUint32Le(block.data(), slots);
  std::ranges::copy(record, block.begin() + kBlockHeaderSize);
  return block;
}

std::array<std::uint8_t, 4> Word32(std::uint32_t value) {
  std::array<std::uint8_t, 4> bytes;
  PutUint32Le(bytes.data(), value);
  return bytes;
}

std::array<std::uint8_t, 8> Word64(std::uint64_t value) {
  std::array<std::uint8_t, 8> bytes;
  PutUint64Le(bytes.data(), value);
  return bytes;
}

}  // namespace

void PutUopGump(LockedFile& file, const UopIndex& index, std::int32_t id, const GumpWords& gump,
                ContainerChange& change) {
  // A tie, such as a file with no entries of either kind, goes to kStored.
  const GumpCompression compression = index.CountCompression(GumpCompression::kZlibRanked) >
                                              index.CountCompression(GumpCompression::kStored)
                                          ? GumpCompression::kZlibRanked
                                          : GumpCompression::kStored;
  const StoredEntryData data = UopEntryData(gump, compression);
  const std::uint64_t hash = UopNameHash(GumpEntryName(id));
  // index is not updated here: a second new entry put with the same index would take the same free
  // slot and the same count.
  const UopIndex::Layout space = index.Space();

  const std::uint64_t offset = change.Append(file, data.stored);
  const Record record = UopEntryRecord(offset, hash, data.stored, data.inflated_length,
                                       static_cast<std::int32_t>(compression));
  // Replacing leaves the entry count alone, hence the early return; the old data is not
  // overwritten.
  if (const std::optional<std::int64_t> replaced = index.RecordOf(hash)) {
    change.Flush(file);
    change.Write(file, static_cast<std::uint64_t>(*replaced), record);
    change.Flush(file);
    return;
  }
  if (space.first_free_record != 0) {
    change.Flush(file);
    change.Write(file, static_cast<std::uint64_t>(space.first_free_record), record);
  } else {
    const std::uint32_t slots =
        space.entries_per_block >= 1 && space.entries_per_block <= kMaxBlockSlots
            ? space.entries_per_block
            : kFallbackBlockSlots;
    const std::uint64_t block = change.Append(file, NewBlock(slots, record));
    // The block, its first record included, must be flushed before the link makes it reachable.
    change.Flush(file);
    // With the last block at 5000 the link goes to 5004; with no block yet, to byte 12 of the file
    // header.
    const std::uint64_t link = space.last_block == 0
                                   ? kFirstBlockField
                                   : static_cast<std::uint64_t>(space.last_block) + kNextBlockField;
    change.Write(file, link, Word64(block));
  }
  change.Write(file, kEntryCountField, Word32(space.header_count + 1));
  change.Flush(file);
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "gumps/container/uop_index.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <string>

#include "base/byte_order.h"
#include "base/error.h"
#include "gumps/container/gump_error.h"
#include "gumps/container/table_window.h"

namespace tarvelin {

namespace {

constexpr std::uint32_t kSignature = 0x0050594D;
constexpr std::int64_t kHeaderSize = 40;
constexpr std::int64_t kBlockHeaderSize = 12;
constexpr std::int64_t kRecordSize = 34;
constexpr std::int64_t kRecordsPerRead = 4096;
// What one read takes of tables that lie together: some thirty blocks of 1000.
constexpr std::int64_t kTogetherWindow = std::int64_t{1} << 20;

std::int32_t I32(std::span<const std::uint8_t> bytes, std::uint64_t offset) {
  return static_cast<std::int32_t>(ReadUint32Le(bytes, offset));
}

// What a read of a block takes, its header and table as the file header sizes
// them.
std::int64_t BlockReadSize(std::uint32_t entries_per_block) {
  return kBlockHeaderSize +
         std::min<std::int64_t>(entries_per_block, kRecordsPerRead) * kRecordSize;
}

// The byte ranges of the header and the blocks read so far: a chain that comes
// back to a block, or runs through the header, shows as an overlap.
class ChainRanges {
 public:
  ChainRanges() { ranges_[0] = kHeaderSize; }

  // Adds start..end-1; false when it overlaps a range already there.
  bool Add(std::int64_t start, std::int64_t end) {
    auto after = ranges_.upper_bound(start);
    if (after != ranges_.end() && after->first < end) return false;
    if (after != ranges_.begin() && std::prev(after)->second > start) return false;
    ranges_.emplace_hint(after, start, end);
    return true;
  }

 private:
  std::map<std::int64_t, std::int64_t> ranges_;
};

}  // namespace

UopIndex::UopIndex(const GumpFile& file) : file_(file) {
  const std::string& path = file.Path();
  if (!file.Holds(0, kHeaderSize)) throw GumpFileError(path, "it is too short for its header");
  std::uint8_t header[kHeaderSize];
  file.ReadAt(0, sizeof header, header);
  if (ReadUint32Le(header, 0) != kSignature) {
    throw GumpFileError(path, "it does not start with the signature of a UOP container");
  }

  space_.entries_per_block = ReadUint32Le(header, 20);
  space_.header_count = ReadUint32Le(header, 24);
  ChainRanges ranges;
  std::int64_t slots = 0;
  for (std::int64_t block = static_cast<std::int64_t>(ReadUint64Le(header, 12)); block != 0;) {
    const std::string where = "the block at offset " + std::to_string(block);
    if (blocks_.size() == kMaxBlocks) {
      throw GumpFileError(
          path, "its block chain runs on for more than " + std::to_string(kMaxBlocks) + " blocks");
    }
    if (!file.Holds(block, kBlockHeaderSize)) throw GumpFileError(path, where + " lies outside it");
    std::uint8_t block_header[kBlockHeaderSize];
    file.ReadAt(block, sizeof block_header, block_header);
    const std::int64_t count = I32(block_header, 0);
    const std::int64_t table_size = count * kRecordSize;
    if (count < 0 || !file.Holds(block + kBlockHeaderSize, table_size)) {
      throw GumpFileError(path,
                          where + " with " + std::to_string(count) + " entries lies outside it");
    }
    if (!ranges.Add(block, block + kBlockHeaderSize + table_size)) {
      throw GumpFileError(path, where + " overlaps its header or another block");
    }
    if (slots + count > kMaxEntries) {
      throw GumpFileError(path, "it has more than " + std::to_string(kMaxEntries) + " entries");
    }
    // The table is read at the first lookup: the system fetches it meanwhile.
    file.AdviseWillNeed(block + kBlockHeaderSize, table_size);
    blocks_.push_back(
        {.offset = block, .count = count, .first_slot = static_cast<std::uint32_t>(slots)});
    slots += count;
    space_.last_block = block;
    block = static_cast<std::int64_t>(ReadUint64Le(block_header, 4));
  }
}

template <typename Visit>
void UopIndex::WalkRecords(const Visit& visit) const {
  // A read per block as the header sizes them, and wide reads once the blocks
  // are seen to lie together.
  TableWindow window(file_, BlockReadSize(space_.entries_per_block));
  for (std::size_t b = 0; b < blocks_.size(); ++b) {
    const Block& block = blocks_[b];
    const std::int64_t table = block.offset + kBlockHeaderSize;
    for (std::int64_t first = 0; first < block.count; first += kRecordsPerRead) {
      const std::int64_t start = table + first * kRecordSize;
      const std::span<const std::uint8_t> records =
          window.Bytes(start, std::min(kRecordsPerRead, block.count - first) * kRecordSize);
      for (std::size_t at = 0; at < records.size(); at += kRecordSize) {
        const auto slot = static_cast<std::uint32_t>(block.first_slot + first +
                                                     static_cast<std::int64_t>(at) / kRecordSize);
        if (visit(records.subspan(at, kRecordSize), start + static_cast<std::int64_t>(at), slot)) {
          return;
        }
      }
    }
    if (b + 1 < blocks_.size() && blocks_[b + 1].offset == table + block.count * kRecordSize) {
      window.Widen(kTogetherWindow);
    }
  }
}

namespace {

bool Used(std::span<const std::uint8_t> record) { return ReadUint64Le(record, 0) != 0; }

std::uint64_t HashOf(std::span<const std::uint8_t> record) { return ReadUint64Le(record, 20); }

UopIndex::Entry ReadEntry(std::span<const std::uint8_t> record, std::int64_t at) {
  return {.hash = HashOf(record),
          .record = at,
          .offset = static_cast<std::int64_t>(ReadUint64Le(record, 0)),
          .header_length = I32(record, 8),
          .stored_length = I32(record, 12),
          .inflated_length = I32(record, 16),
          .compression = static_cast<std::int16_t>(ReadUint16Le(record, 32))};
}

}  // namespace

UopIndex::HashIndex UopIndex::MakeHashIndex() const {
  // The header's entry count saves growing the lists, as far as the file can hold them.
  const auto expected = static_cast<std::size_t>(
      std::min<std::uint64_t>({space_.header_count, file_.Size() / kRecordSize, kMaxEntries}));
  std::vector<std::uint64_t> hashes;
  std::vector<std::uint32_t> slots;
  hashes.reserve(expected);
  slots.reserve(expected);
  WalkRecords([&](std::span<const std::uint8_t> record, std::int64_t, std::uint32_t slot) {
    if (Used(record)) {
      hashes.push_back(HashOf(record));
      slots.push_back(slot);
    }
    return false;
  });
  return {.buckets = HashBuckets(std::move(hashes)), .slots = std::move(slots)};
}

std::optional<std::int64_t> UopIndex::Lookup(std::uint64_t hash) const {
  // One lookup is all many a program makes: it walks the tables only as far
  // as the entry. A second one groups them all for the rest.
  if (!looked_up_.exchange(true)) {
    std::optional<std::int64_t> found;
    WalkRecords([&](std::span<const std::uint8_t> record, std::int64_t at, std::uint32_t) {
      if (Used(record) && HashOf(record) == hash) found = at;
      return found.has_value();
    });
    return found;
  }
  std::call_once(indexed_, [this] { index_.emplace(MakeHashIndex()); });
  const std::optional<std::uint32_t> i = index_->buckets.Find(hash);
  if (!i) return std::nullopt;
  return RecordAt(index_->slots[*i]);
}

std::int64_t UopIndex::RecordAt(std::uint32_t slot) const {
  const auto block = std::prev(std::ranges::upper_bound(blocks_, slot, {}, &Block::first_slot));
  return block->offset + kBlockHeaderSize + std::int64_t{slot - block->first_slot} * kRecordSize;
}

std::optional<std::int64_t> UopIndex::RecordOf(std::uint64_t hash) const { return Lookup(hash); }

UopIndex::Layout UopIndex::Space() const {
  CountCompression(GumpCompression::kStored);
  Layout space = space_;
  space.first_free_record = first_free_record_;
  return space;
}

std::size_t UopIndex::CountCompression(GumpCompression compression) const {
  // Counted aside, so that a walk that fails leaves nothing half counted.
  std::call_once(counted_, [this] {
    std::array<std::size_t, 4> counts{};
    std::int64_t first_free = 0;
    WalkRecords([&](std::span<const std::uint8_t> record, std::int64_t at, std::uint32_t) {
      if (!Used(record)) {
        if (first_free == 0) first_free = at;
      } else if (const std::uint16_t flag = ReadUint16Le(record, 32); flag < counts.size()) {
        ++counts[flag];
      }
      return false;
    });
    compression_counts_ = counts;
    first_free_record_ = first_free;
  });
  const auto flag = static_cast<std::size_t>(compression);
  return flag < compression_counts_.size() ? compression_counts_[flag] : 0;
}

std::vector<UopIndex::Entry> UopIndex::ReadEntries() const {
  std::vector<Entry> entries;
  WalkRecords([&](std::span<const std::uint8_t> record, std::int64_t at, std::uint32_t) {
    if (Used(record)) entries.push_back(ReadEntry(record, at));
    return false;
  });
  return entries;
}

std::optional<GumpLocation> UopIndex::Find(std::uint64_t hash) const {
  const std::optional<std::int64_t> at = Lookup(hash);
  if (!at) return std::nullopt;
  std::uint8_t bytes[kRecordSize];
  file_.ReadAt(*at, sizeof bytes, bytes);
  const Entry entry = ReadEntry(bytes, *at);
  if (entry.hash != hash || entry.offset == 0) throw Error(kStreamReadError);
  // A negative header length puts the data nowhere; -1 is outside every file.
  const bool placed =
      entry.header_length >= 0 &&
      entry.offset <= std::numeric_limits<std::int64_t>::max() - entry.header_length;
  return GumpLocation{.offset = placed ? entry.offset + entry.header_length : -1,
                      .stored_length = entry.stored_length,
                      .inflated_length = entry.inflated_length,
                      .compression = entry.compression,
                      .size = std::nullopt};
}

}  // namespace tarvelin

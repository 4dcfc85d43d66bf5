// SPDX-License-Identifier: MIT
#include "gumps/container/uop_index.h"

#include <algorithm>
#include <bit>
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

void UopIndex::ReadRecords(std::span<const std::uint8_t> records, std::int64_t start,
                           std::uint32_t slot) {
  for (std::size_t record = 0; record < records.size(); record += kRecordSize, ++slot) {
    if (ReadUint64Le(records, record) == 0) {
      if (space_.first_free_record == 0) {
        space_.first_free_record = start + static_cast<std::int64_t>(record);
      }
      continue;
    }
    hashes_.push_back(ReadUint64Le(records, record + 20));
    slots_.push_back(slot);
    const std::uint16_t compression = ReadUint16Le(records, record + 32);
    if (compression < compression_counts_.size()) ++compression_counts_[compression];
  }
}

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
  // The header's entry count saves growing the lists, as far as the file can hold them.
  const auto expected = static_cast<std::size_t>(
      std::min<std::uint64_t>({ReadUint32Le(header, 24), file.Size() / kRecordSize, kMaxEntries}));
  hashes_.reserve(expected);
  slots_.reserve(expected);
  // A read per block as the header sizes them, and wide reads once the blocks
  // are seen to lie together.
  TableWindow window(file, BlockReadSize(space_.entries_per_block));
  ChainRanges ranges;
  int blocks = 0;
  std::int64_t slots = 0;
  for (std::int64_t block = static_cast<std::int64_t>(ReadUint64Le(header, 12)); block != 0;) {
    const std::string where = "the block at offset " + std::to_string(block);
    if (++blocks > kMaxBlocks) {
      throw GumpFileError(
          path, "its block chain runs on for more than " + std::to_string(kMaxBlocks) + " blocks");
    }
    if (!file.Holds(block, kBlockHeaderSize)) throw GumpFileError(path, where + " lies outside it");
    const std::span<const std::uint8_t> block_header = window.Bytes(block, kBlockHeaderSize);
    const std::int64_t count = I32(block_header, 0);
    const auto next = static_cast<std::int64_t>(ReadUint64Le(block_header, 4));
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
    blocks_.push_back({.offset = block, .first_slot = static_cast<std::uint32_t>(slots)});
    slots += count;
    for (std::int64_t first = 0; first < count; first += kRecordsPerRead) {
      const std::int64_t start = block + kBlockHeaderSize + first * kRecordSize;
      ReadRecords(window.Bytes(start, std::min(kRecordsPerRead, count - first) * kRecordSize),
                  start, blocks_.back().first_slot + static_cast<std::uint32_t>(first));
    }
    if (next == block + kBlockHeaderSize + table_size) window.Widen(kTogetherWindow);
    space_.last_block = block;
    block = next;
  }
  Bucket();
}

void UopIndex::Bucket() {
  // Two to four entries a group: the hashes are spread evenly, so a lookup
  // looks at a few, and grouping is two passes where sorting is many.
  hash_bits_ = std::clamp(static_cast<int>(std::bit_width(hashes_.size())) - 2, 0, 22);
  const std::size_t groups = std::size_t{1} << hash_bits_;
  bucket_starts_.assign(groups + 1, 0);
  for (const std::uint64_t hash : hashes_) ++bucket_starts_[BucketOf(hash)];
  for (std::size_t g = 1; g < groups; ++g) bucket_starts_[g] += bucket_starts_[g - 1];
  bucket_starts_[groups] = static_cast<std::uint32_t>(hashes_.size());
  // Each group's end moves down to its start as its entries go in from the
  // last, which leaves them in file order.
  by_hash_.resize(hashes_.size());
  for (auto i = static_cast<std::uint32_t>(hashes_.size()); i-- > 0;) {
    by_hash_[--bucket_starts_[BucketOf(hashes_[i])]] = i;
  }
}

std::size_t UopIndex::BucketOf(std::uint64_t hash) const {
  return hash_bits_ == 0 ? 0 : static_cast<std::size_t>(hash >> (64 - hash_bits_));
}

std::optional<std::uint32_t> UopIndex::Lookup(std::uint64_t hash) const {
  const std::size_t group = BucketOf(hash);
  for (std::uint32_t i = bucket_starts_[group]; i < bucket_starts_[group + 1]; ++i) {
    if (hashes_[by_hash_[i]] == hash) return by_hash_[i];
  }
  return std::nullopt;
}

std::int64_t UopIndex::RecordAt(std::uint32_t slot) const {
  const auto block = std::prev(std::ranges::upper_bound(blocks_, slot, {}, &Block::first_slot));
  return block->offset + kBlockHeaderSize + std::int64_t{slot - block->first_slot} * kRecordSize;
}

UopIndex::Entry UopIndex::ReadEntry(std::span<const std::uint8_t> record, std::uint32_t i) const {
  const Entry entry{.hash = ReadUint64Le(record, 20),
                    .record = RecordAt(slots_[i]),
                    .offset = static_cast<std::int64_t>(ReadUint64Le(record, 0)),
                    .header_length = I32(record, 8),
                    .stored_length = I32(record, 12),
                    .inflated_length = I32(record, 16),
                    .compression = static_cast<std::int16_t>(ReadUint16Le(record, 32))};
  if (entry.hash != hashes_[i] || entry.offset == 0) throw Error(kStreamReadError);
  return entry;
}

std::optional<std::int64_t> UopIndex::RecordOf(std::uint64_t hash) const {
  const std::optional<std::uint32_t> i = Lookup(hash);
  if (!i) return std::nullopt;
  return RecordAt(slots_[*i]);
}

std::size_t UopIndex::CountCompression(GumpCompression compression) const {
  const auto flag = static_cast<std::size_t>(compression);
  return flag < compression_counts_.size() ? compression_counts_[flag] : 0;
}

std::vector<UopIndex::Entry> UopIndex::ReadEntries() const {
  std::vector<Entry> entries;
  entries.reserve(hashes_.size());
  TableWindow window(file_, BlockReadSize(space_.entries_per_block));
  for (std::uint32_t i = 0; i < hashes_.size(); ++i) {
    entries.push_back(ReadEntry(window.Bytes(RecordAt(slots_[i]), kRecordSize), i));
  }
  return entries;
}

std::optional<GumpLocation> UopIndex::Find(std::uint64_t hash) const {
  const std::optional<std::uint32_t> i = Lookup(hash);
  if (!i) return std::nullopt;
  std::uint8_t record[kRecordSize];
  file_.ReadAt(RecordAt(slots_[*i]), sizeof record, record);
  const Entry entry = ReadEntry(record, *i);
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

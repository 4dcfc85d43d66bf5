// SPDX-License-Identifier: MIT
#include "gumps/container/uop_index.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <map>
#include <string>

#include "base/byte_order.h"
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

void UopIndex::ReadRecords(std::span<const std::uint8_t> records, std::int64_t start) {
  for (std::size_t record = 0; record < records.size(); record += kRecordSize) {
    const auto offset = static_cast<std::int64_t>(ReadUint64Le(records, record));
    const std::int64_t at = start + static_cast<std::int64_t>(record);
    if (offset == 0) {
      if (space_.first_free_record == 0) space_.first_free_record = at;
      continue;
    }
    entries_.push_back(
        {.hash = ReadUint64Le(records, record + 20),
         .record = at,
         .offset = offset,
         .header_length = I32(records, record + 8),
         .stored_length = I32(records, record + 12),
         .inflated_length = I32(records, record + 16),
         .compression = static_cast<std::int16_t>(ReadUint16Le(records, record + 32))});
  }
}

UopIndex::UopIndex(const GumpFile& file) {
  const std::string& path = file.Path();
  if (!file.Holds(0, kHeaderSize)) throw GumpFileError(path, "it is too short for its header");
  std::uint8_t header[kHeaderSize];
  file.ReadAt(0, sizeof header, header);
  if (ReadUint32Le(header, 0) != kSignature) {
    throw GumpFileError(path, "it does not start with the signature of a UOP container");
  }

  space_.entries_per_block = ReadUint32Le(header, 20);
  space_.header_count = ReadUint32Le(header, 24);
  // The header's entry count saves growing the list, as far as the file can hold them.
  entries_.reserve(static_cast<std::size_t>(
      std::min<std::uint64_t>({ReadUint32Le(header, 24), file.Size() / kRecordSize, kMaxEntries})));
  // A read per block as the header sizes them, and wide reads once the blocks
  // are seen to lie together.
  TableWindow window(
      file, kBlockHeaderSize +
                std::min<std::int64_t>(space_.entries_per_block, kRecordsPerRead) * kRecordSize);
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
    slots += count;
    if (slots > kMaxEntries) {
      throw GumpFileError(path, "it has more than " + std::to_string(kMaxEntries) + " entries");
    }
    for (std::int64_t first = 0; first < count; first += kRecordsPerRead) {
      const std::int64_t start = block + kBlockHeaderSize + first * kRecordSize;
      ReadRecords(window.Bytes(start, std::min(kRecordsPerRead, count - first) * kRecordSize),
                  start);
    }
    if (next == block + kBlockHeaderSize + table_size) window.Widen(kTogetherWindow);
    space_.last_block = block;
    block = next;
  }
  Bucket();
}

void UopIndex::Bucket() {
  // About one entry per group: the hashes are spread evenly, so a lookup looks
  // at one or two entries, and grouping is two passes where sorting is many.
  hash_bits_ = std::min(static_cast<int>(std::bit_width(entries_.size())), 24);
  bucket_starts_.assign((std::size_t{1} << hash_bits_) + 1, 0);
  for (const Entry& entry : entries_) ++bucket_starts_[BucketOf(entry.hash) + 1];
  for (std::size_t g = 1; g < bucket_starts_.size(); ++g)
    bucket_starts_[g] += bucket_starts_[g - 1];
  std::vector<std::uint32_t> next(bucket_starts_.begin(), bucket_starts_.end() - 1);
  by_hash_.resize(entries_.size());
  for (std::uint32_t i = 0; i < entries_.size(); ++i)
    by_hash_[next[BucketOf(entries_[i].hash)]++] = i;
}

std::size_t UopIndex::BucketOf(std::uint64_t hash) const {
  return hash_bits_ == 0 ? 0 : static_cast<std::size_t>(hash >> (64 - hash_bits_));
}

const UopIndex::Entry* UopIndex::Lookup(std::uint64_t hash) const {
  const std::size_t group = BucketOf(hash);
  for (std::uint32_t i = bucket_starts_[group]; i < bucket_starts_[group + 1]; ++i) {
    if (entries_[by_hash_[i]].hash == hash) return &entries_[by_hash_[i]];
  }
  return nullptr;
}

std::optional<std::int64_t> UopIndex::RecordOf(std::uint64_t hash) const {
  const Entry* entry = Lookup(hash);
  if (entry == nullptr) return std::nullopt;
  return entry->record;
}

std::size_t UopIndex::CountCompression(std::int32_t compression) const {
  return static_cast<std::size_t>(std::ranges::count(entries_, compression, &Entry::compression));
}

std::optional<GumpLocation> UopIndex::Find(std::uint64_t hash) const {
  const Entry* entry = Lookup(hash);
  if (entry == nullptr) return std::nullopt;
  // A negative header length puts the data nowhere; -1 is outside every file.
  const bool placed =
      entry->header_length >= 0 &&
      entry->offset <= std::numeric_limits<std::int64_t>::max() - entry->header_length;
  return GumpLocation{.offset = placed ? entry->offset + entry->header_length : -1,
                      .stored_length = entry->stored_length,
                      .inflated_length = entry->inflated_length,
                      .compression = entry->compression,
                      .size = std::nullopt};
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "gumps/container/gump_file.h"
#include "gumps/container/gump_location.h"

namespace tarvelin {

// The entries of a UOP container by the hash of their names, read from its
// block tables. Holds 40 bytes per used entry and two words per entry for the
// lookup, nothing of the entries' data.
class UopIndex {
 public:
  // Reads the file header and walks the block chain of file. Raises
  // GumpFileError naming the file when the file is too short for its header,
  // its signature is not "MYP\0", a block lies outside the file or overlaps the
  // header or another block, or the chain runs on for more than kMaxBlocks
  // blocks or kMaxEntries slots; "Stream read error" when reading fails.
  explicit UopIndex(const GumpFile& file);

  // Where the entry filed under hash lies, as its record says; nothing when no
  // used slot has that hash (the first one counts when several have).
  std::optional<GumpLocation> Find(std::uint64_t hash) const;

  // The number of used slots.
  std::size_t Size() const { return entries_.size(); }

  // A used slot, as its record says.
  struct Entry {
    std::uint64_t hash;
    std::int64_t record;
    std::int64_t offset;
    std::int32_t header_length;
    std::int32_t stored_length;
    std::int32_t inflated_length;
    std::int32_t compression;
  };

  // The used slots in file order.
  const std::vector<Entry>& Entries() const { return entries_; }

  // Where the chain may take another entry, for a writer.
  struct Layout {
    std::uint32_t entries_per_block = 0;  // as the header says
    std::uint32_t header_count = 0;       // the header's number of entries
    std::int64_t last_block = 0;          // 0 when the chain has no block
    std::int64_t first_free_record = 0;   // an unused slot's record; 0 when none
  };
  const Layout& Space() const { return space_; }

  // Where the record of the entry Find(hash) gives lies in the file.
  std::optional<std::int64_t> RecordOf(std::uint64_t hash) const;

  // The number of used slots with that compression flag.
  std::size_t CountCompression(std::int32_t compression) const;

  // Far more than any client has (some 65,000 entries in blocks of 1000), and
  // a bound on what a hostile chain makes the reader walk and hold.
  static constexpr int kMaxBlocks = 65536;
  static constexpr std::int64_t kMaxEntries = std::int64_t{1} << 22;

 private:
  // Appends the used slots among records (whole 34-byte records, the first at
  // file offset start) to entries_, and notes the first unused one.
  void ReadRecords(std::span<const std::uint8_t> records, std::int64_t start);
  void Bucket();
  const Entry* Lookup(std::uint64_t hash) const;
  std::size_t BucketOf(std::uint64_t hash) const;

  // In file order. by_hash_ holds their indices grouped by the top hash_bits_
  // bits of their hash, in file order within a group; group g is
  // by_hash_[bucket_starts_[g]] up to by_hash_[bucket_starts_[g + 1]].
  std::vector<Entry> entries_;
  std::vector<std::uint32_t> by_hash_;
  std::vector<std::uint32_t> bucket_starts_;
  int hash_bits_ = 0;
  Layout space_;
};

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "gumps/container/gump_file.h"
#include "gumps/container/gump_location.h"

namespace tarvelin {

// The entries of a UOP container by the hash of their names, read from its
// block tables. Holds what finds an entry's record, 16 bytes per used slot;
// a lookup reads that 34-byte record again, as gumpidx.mul's are read.
class UopIndex {
 public:
  // Reads the file header and walks the block chain of file, which must
  // outlive the index. Raises GumpFileError naming the file when the file is
  // too short for its header, its signature is not "MYP\0", a block lies
  // outside the file or overlaps the header or another block, or the chain
  // runs on for more than kMaxBlocks blocks or kMaxEntries slots; "Stream read
  // error" when reading fails.
  explicit UopIndex(const GumpFile& file);

  // Where the entry filed under hash lies, as its record says; nothing when no
  // used slot has that hash (the first one counts when several have). Raises
  // "Stream read error" when reading the record fails or it no longer holds
  // that entry (the file has changed).
  std::optional<GumpLocation> Find(std::uint64_t hash) const;

  // The number of used slots.
  std::size_t Size() const { return hashes_.size(); }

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

  // The used slots in file order, their records read again. Raises as Find.
  std::vector<Entry> ReadEntries() const;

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

  // The number of used slots stored with that compression.
  std::size_t CountCompression(GumpCompression compression) const;

  // Far more than any client has (some 65,000 entries in blocks of 1000), and
  // a bound on what a hostile chain makes the reader walk and hold.
  static constexpr int kMaxBlocks = 65536;
  static constexpr std::int64_t kMaxEntries = std::int64_t{1} << 22;

 private:
  // Notes the used slots among records (whole 34-byte records of one block,
  // the first at file offset start and numbered slot) and the first unused one.
  void ReadRecords(std::span<const std::uint8_t> records, std::int64_t start, std::uint32_t slot);
  void Bucket();
  // The index in hashes_ of the first used slot with hash; nothing when none.
  std::optional<std::uint32_t> Lookup(std::uint64_t hash) const;
  std::size_t BucketOf(std::uint64_t hash) const;
  std::int64_t RecordAt(std::uint32_t slot) const;
  // The record of used slot i read again; raises when it no longer holds it.
  Entry ReadEntry(std::span<const std::uint8_t> record, std::uint32_t i) const;

  const GumpFile& file_;
  // The used slots in file order: the hashes of their names and their slots'
  // numbers, counted along the chain from 0.
  std::vector<std::uint64_t> hashes_;
  std::vector<std::uint32_t> slots_;
  // The blocks in chain order: where each lies and the number of its first slot.
  struct Block {
    std::int64_t offset;
    std::uint32_t first_slot;
  };
  std::vector<Block> blocks_;
  // by_hash_ holds indices into hashes_ grouped by the top hash_bits_ bits of
  // their hash, in file order within a group; group g is
  // by_hash_[bucket_starts_[g]] up to by_hash_[bucket_starts_[g + 1]].
  std::vector<std::uint32_t> by_hash_;
  std::vector<std::uint32_t> bucket_starts_;
  int hash_bits_ = 0;
  std::array<std::size_t, 4> compression_counts_{};  // for the flags 0 to 3
  Layout space_;
};

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "gumps/container/gump_file.h"
#include "gumps/container/gump_location.h"
#include "gumps/container/hash_buckets.h"

namespace tarvelin {

// The entries of a UOP container by the hash of their names. Opening walks
// the block chain; the block tables are read when first asked about. The first
// lookup reads the tables up to the entry it finds (a program that reads one
// gump reads little more); the second groups every used slot's hash, 16 bytes
// a slot, for the lookups to come. Each lookup reads the entry's 34-byte
// record again, as gumpidx.mul's are read. Lookups may run on several threads.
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
  // "Stream read error" when reading fails or a record no longer holds the
  // entry it held (the file has changed).
  std::optional<GumpLocation> Find(std::uint64_t hash) const;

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

  // The used slots in file order. Raises "Stream read error" when reading fails.
  std::vector<Entry> ReadEntries() const;

  // Where the chain may take another entry, for a writer.
  struct Layout {
    std::uint32_t entries_per_block = 0;  // as the header says
    std::uint32_t header_count = 0;       // the header's number of entries
    std::int64_t last_block = 0;          // 0 when the chain has no block
    std::int64_t first_free_record = 0;   // an unused slot's record; 0 when none
  };
  // Raises as ReadEntries.
  Layout Space() const;

  // Where the record of the entry Find(hash) gives lies in the file. Raises as
  // ReadEntries.
  std::optional<std::int64_t> RecordOf(std::uint64_t hash) const;

  // The number of used slots stored with that compression. Raises as ReadEntries.
  std::size_t CountCompression(GumpCompression compression) const;

  // Far more than any client has (some 65,000 entries in blocks of 1000), and
  // a bound on what a hostile chain makes the reader walk and hold.
  static constexpr int kMaxBlocks = 65536;
  static constexpr std::int64_t kMaxEntries = std::int64_t{1} << 22;

 private:
  struct Block {
    std::int64_t offset;
    std::int64_t count;
    std::uint32_t first_slot;  // the number of the block's first slot along the chain
  };
  // Calls visit(record, at, slot) for each slot along the chain with its
  // record's bytes, where the record lies and the slot's number, until visit
  // returns true.
  template <typename Visit>
  void WalkRecords(const Visit& visit) const;
  // The record of the first used slot filed under hash.
  std::optional<std::int64_t> Lookup(std::uint64_t hash) const;
  std::int64_t RecordAt(std::uint32_t slot) const;

  // The grouped hashes of the used slots and their slots' numbers.
  struct HashIndex {
    HashBuckets buckets;
    std::vector<std::uint32_t> slots;
  };
  HashIndex MakeHashIndex() const;

  const GumpFile& file_;
  std::vector<Block> blocks_;  // in chain order
  Layout space_;               // all but first_free_record
  mutable std::atomic<bool> looked_up_ = false;
  mutable std::once_flag indexed_;
  mutable std::optional<HashIndex> index_;
  mutable std::once_flag counted_;
  // Counted along the chain when first asked for.
  mutable std::array<std::size_t, 4> compression_counts_{};  // for the flags 0 to 3
  mutable std::int64_t first_free_record_ = 0;
};

}  // namespace tarvelin

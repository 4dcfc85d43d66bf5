// SPDX-License-Identifier: MIT
#include "gumps/write/compact.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <set>
#include <tuple>
#include <utility>

#include "base/byte_order.h"
#include "base/file_lock.h"
#include "base/safe_file_writer.h"
#include "gumps/container/gump_error.h"
#include "gumps/container/gump_file.h"
#include "gumps/container/uop_index.h"
#include "gumps/decode/gump_art.h"
#include "gumps/write/backup.h"
#include "gumps/write/uop_entry_data.h"

namespace tarvelin {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds a gump container anew in memory with its stored bytes packed together, then swaps it in.
// CompactGumpArt locks the files, picks CompactMul when there is an index path and CompactUop
// otherwise, and starts on backups and replacements only when the whole new content exists. Stored
// bytes are copied as they are, neither inflated nor decoded.
constexpr std::size_t kUopHeaderSize = 40;
constexpr std::size_t kUopRecordSize = 34;
constexpr std::uint32_t kFallbackBlockSlots = 1000;
constexpr std::size_t kMulRecordSize = 12;

Bytes ReadStored(const GumpFile& file, std::int64_t offset, std::int64_t length,
                 const std::string& what) {
  if (!file.Holds(offset, length)) throw GumpFileError(file.Path(), what + " lies outside it");
  return file.ReadVector(offset, static_cast<std::size_t>(length));
}

// The entries that are read (the first of each hash), in file order, each in
// its block's slots after the block, with no entry header.
Bytes CompactUop(const GumpFile& file) {
  const UopIndex index(file);
  const std::vector<UopIndex::Entry> entries = index.ReadEntries();
  // Points into entries, which must stay unchanged until the records are written.
  std::vector<const UopIndex::Entry*> kept;
  std::set<std::uint64_t> hashes;
  for (const UopIndex::Entry& entry : entries) {
    if (hashes.insert(entry.hash).second) kept.push_back(&entry);
  }
  Bytes out = file.ReadVector(0, kUopHeaderSize);
  std::uint32_t slots = index.Space().entries_per_block;
  // A step of 0 slots would keep the loop below from advancing.
  if (slots == 0) slots = kFallbackBlockSlots;
  // The first block now directly follows the header; the rest of the header is kept but for the
  // two numbers below.
  PutUint64Le(out.data() + 12, kUopHeaderSize);
  PutUint32Le(out.data() + 20, slots);
  PutUint32Le(out.data() + 24, static_cast<std::uint32_t>(kept.size()));
  std::size_t previous_block = 0;
  // The test for 0 gives a container without entries one block with a count of 0. With 1000 slots,
  // 2500 entries make blocks of 1000, 1000 and 500 records.
  for (std::size_t first = 0; first < kept.size() || first == 0; first += slots) {
    const std::size_t count = std::min<std::size_t>(slots, kept.size() - first);
    const std::size_t block = out.size();
    // A block's link can be filled in only once the next block's place is known. The last block
    // keeps the 0 that resize put there.
    if (previous_block != 0) PutUint64Le(out.data() + previous_block + 4, block);
    previous_block = block;
    // Room for all the block's records is made before any data follows, so that out.size() below
    // is the final offset of each entry's data.
    out.resize(block + 12 + count * kUopRecordSize, 0);
    PutUint32Le(out.data() + block, static_cast<std::uint32_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
      const UopIndex::Entry& entry = *kept[first + i];
      const Bytes stored = ReadStored(file, entry.offset + entry.header_length, entry.stored_length,
                                      "the entry of record " + std::to_string(entry.record));
      const auto record =
          UopEntryRecord(out.size(), entry.hash, stored, entry.inflated_length, entry.compression);
      // The place is worked out from out.begin() each time, as the insert below may move the
      // buffer.
      std::ranges::copy(record,
                        out.begin() + static_cast<std::ptrdiff_t>(block + 12 + i * kUopRecordSize));
      out.insert(out.end(), stored.begin(), stored.end());
    }
    if (kept.empty()) break;
  }
  return out;
}

// gumpart.mul with each gump's bytes once, and the index pointing at them.
std::pair<Bytes, Bytes> CompactMul(const GumpFile& idx_file, const GumpFile& art) {
  Bytes idx = idx_file.ReadVector(0, static_cast<std::size_t>(idx_file.Size()));
  Bytes out;
  // Trailing bytes too few for a whole record stay in idx as they were.
  for (std::size_t record = 0; record + kMulRecordSize <= idx.size(); record += kMulRecordSize) {
    const auto offset = static_cast<std::int32_t>(ReadUint32Le(idx, record));
    const auto length = static_cast<std::int32_t>(ReadUint32Le(idx, record + 4));
    // Such a record marks no gump and is kept unchanged, so the ids of the records after it do not
    // shift.
    if (offset < 0 || length <= 0) continue;
    const Bytes stored =
        ReadStored(art, offset, length, "gump " + std::to_string(record / kMulRecordSize));
    // The size reached so far becomes this record's offset, a signed 32-bit field.
    if (out.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
      throw GumpFileError(art.Path(), "its gumps take more than 2 GiB");
    }
    // Only the offset changes. Gumps of 100 and 60 bytes, in that order, get the offsets 0 and
    // 100.
    PutUint32Le(idx.data() + record, static_cast<std::uint32_t>(out.size()));
    out.insert(out.end(), stored.begin(), stored.end());
  }
  return {std::move(out), std::move(idx)};
}

void Replace(const std::string& path, const Bytes& bytes) {
  const BytePiece pieces[] = {bytes};
  WriteFileSafely(path, pieces);
}

}  // namespace

CompactResult CompactGumpArt(const std::string& folder) {
  const GumpArt art = GumpArt::OpenFolder(folder);
  CompactResult result;
  if (const std::string* idx = art.IndexPath()) result.paths.push_back(*idx);
  result.paths.push_back(art.ArtPath());
  // Held until the function returns, over reading, backups and replacing.
  std::vector<std::unique_ptr<LockedFile>> locks;
  for (const std::string& path : result.paths) locks.push_back(std::make_unique<LockedFile>(path));

  // Opened only under the locks; of art, opened before them, just the paths are used.
  const GumpFile art_file(art.ArtPath());
  result.old_size = art_file.Size();
  Bytes new_art, new_idx;
  if (art.IndexPath()) {
    std::tie(new_art, new_idx) = CompactMul(GumpFile(*art.IndexPath()), art_file);
  } else {
    new_art = CompactUop(art_file);
  }
  result.new_size = new_art.size();
  // Every file has its backup before the first one is replaced.
  for (const std::string& path : result.paths) result.backups.push_back(BackUpBeside(path));
  Replace(art.ArtPath(), new_art);
  if (art.IndexPath()) Replace(*art.IndexPath(), new_idx);
  return result;
}

}  // namespace tarvelin

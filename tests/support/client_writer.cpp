// SPDX-License-Identifier: MIT
#include "support/client_writer.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>

#include "gumps/container/uop_hash.h"

namespace tarvelin::testing {

namespace {

// Builds gump art files in memory, in the UOP and the MUL container, for tests to write out and
// read back. Pixel words become run-length rows in GumpRowData; for UOP they then get a size
// header and, if asked for, a ranking transform and zlib, and BuildUop packs the entries and notes
// where it put them. BuildMul packs the same rows beside an index. Numbers are stored low byte
// first by the Put functions, which overwrite bytes that must already exist, so buffers are
// resized before each write.
void Append32(Bytes& bytes, std::uint32_t value) {
  bytes.resize(bytes.size() + 4);
  Put32(bytes, bytes.size() - 4, value);
}

}  // namespace

// The words go row by row and must number width x height, because GumpRowData reads that many
// without looking at the vector's size.
GumpWords Words(int width, int height, std::vector<ColorWord15> words) {
  return {.width = width, .height = height, .words = std::move(words)};
}

// Gives a table with one 32-bit start per row, followed by the runs of all rows. Starts count in
// units of four bytes from the beginning of the table: with two rows, the first of two runs, the
// table holds 2 and 2 + 2 = 4.
Bytes GumpRowData(const GumpWords& gump) {
  Bytes table(static_cast<std::size_t>(gump.height) * 4);
  Bytes rows;
  for (int y = 0; y < gump.height; ++y) {
    Put32(table, static_cast<std::size_t>(y) * 4,
          static_cast<std::uint32_t>(gump.height + rows.size() / 4));
    const ColorWord15* row = gump.words.data() + static_cast<std::size_t>(y) * gump.width;
    for (int x = 0; x < gump.width;) {
      // A run stops at the end of the row and at 65535, the most its 16 bits can hold; a longer
      // stretch goes on in a new run.
      int run = 1;
      while (x + run < gump.width && run < 65535 && row[x + run] == row[x]) ++run;
      // The colour is in the low half and the run length in the high half: three pixels of 0x7C00
      // become 0x00037C00.
      Append32(rows, static_cast<std::uint32_t>(row[x]) | static_cast<std::uint32_t>(run) << 16);
      x += run;
    }
  }
  table.insert(table.end(), rows.begin(), rows.end());
  return table;
}

// Replaces each byte by its position in a list of all 256 values, then moves that value to the
// front. For 5, 5, 0 the output is 5, 0, 1: the repeat finds 5 in front, and 0 has been pushed
// back by one.
Bytes MoveToFront(std::span<const std::uint8_t> data) {
  std::array<std::uint8_t, 256> list;
  std::iota(list.begin(), list.end(), 0);
  Bytes out;
  out.reserve(data.size());
  for (const std::uint8_t value : data) {
    // The list holds each byte value once, so the search ends by position 255 at the latest and
    // the position fits a byte.
    std::uint8_t position = 0;
    while (list[position] != value) ++position;
    for (int i = position; i > 0; --i) list[i] = list[i - 1];
    list[0] = value;
    out.push_back(position);
  }
  return out;
}

// Writes 256 counts of four bytes, then the blocks of rank bytes, the most frequent value first.
// For 7, 9, 7 the block of 7 is 0, 1 (first to appear, then one other value in between) and the
// block of 9 is 1, so 0, 1, 1 follows the counts.
Bytes RankingStream(std::span<const std::uint8_t> data) {
  std::array<std::int64_t, 256> counts{};
  for (const std::uint8_t value : data) ++counts[value];
  // For each value, the block of its rank bytes: first its start position, then
  // after each occurrence but the last, how many distinct values come between.
  std::array<Bytes, 256> blocks;
  std::array<std::int64_t, 256> last;
  // -1 marks a value not seen yet. It also keeps unseen values out of the count below, since -1 is
  // never greater than an earlier position.
  last.fill(-1);
  int distinct = 0;
  for (std::size_t i = 0; i < data.size(); ++i) {
    const std::uint8_t value = data[i];
    const std::int64_t previous = last[value];
    if (previous < 0) {
      blocks[value].push_back(static_cast<std::uint8_t>(distinct++));
    } else {
      int between = 0;
      for (int other = 0; other < 256; ++other) between += other != value && last[other] > previous;
      blocks[value].push_back(static_cast<std::uint8_t>(between));
    }
    last[value] = static_cast<std::int64_t>(i);
  }
  std::array<int, 256> order;
  std::iota(order.begin(), order.end(), 0);
  // The sort must be stable: values with equal counts stay in ascending order, which makes the
  // order of the blocks follow from the counts alone.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return counts[a] > counts[b]; });
  Bytes ranking;
  for (const std::int64_t count : counts) Append32(ranking, static_cast<std::uint32_t>(count));
  for (const int value : order) {
    ranking.insert(ranking.end(), blocks[value].begin(), blocks[value].end());
  }
  return ranking;
}

// The length is that of the data before ranking, not of the ranking itself. It stays outside the
// move-to-front coding, as the first four bytes.
Bytes CodedRanking(std::uint32_t length, std::span<const std::uint8_t> ranking) {
  Bytes out;
  Append32(out, length ^ 0x8E2C9A3D);
  const Bytes coded = MoveToFront(ranking);
  out.insert(out.end(), coded.begin(), coded.end());
  return out;
}

Bytes RankingTransform(std::span<const std::uint8_t> data) {
  return CodedRanking(static_cast<std::uint32_t>(data.size()), RankingStream(data));
}

Bytes ZlibCompress(std::span<const std::uint8_t> data) {
  // compressBound gives the largest size the output can need; compress then sets size to the bytes
  // really written, and the buffer is cut to that.
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  Bytes out(size);
  if (compress(out.data(), &size, data.data(), static_cast<uLong>(data.size())) != Z_OK) {
    throw std::runtime_error("compress failed");
  }
  out.resize(size);
  return out;
}

Bytes ZlibBomb(std::span<const std::uint8_t> head, std::uint32_t mebibytes) {
  z_stream stream{};
  deflateInit(&stream, 9);
  Bytes out;
  const auto deflate_all = [&](std::span<const std::uint8_t> in) {
    stream.next_in = const_cast<Bytef*>(in.data());
    stream.avail_in = static_cast<uInt>(in.size());
    do {
      std::uint8_t buffer[4096];
      stream.next_out = buffer;
      stream.avail_out = sizeof buffer;
      deflate(&stream, Z_FULL_FLUSH);
      out.insert(out.end(), buffer, buffer + (sizeof buffer - stream.avail_out));
    } while (stream.avail_out == 0);
  };
  // A full flush leaves the coded bytes free of what came before, so that the
  // coded MiB of zeros can be repeated.
  deflate_all(head);
  const std::size_t zeros_start = out.size();
  const Bytes zeros(1 << 20);
  deflate_all(zeros);
  deflateEnd(&stream);
  const Bytes coded_zeros(out.begin() + static_cast<std::ptrdiff_t>(zeros_start), out.end());
  uLong adler = adler32(adler32(0, nullptr, 0), head.data(), static_cast<uInt>(head.size()));
  const uLong zeros_adler = adler32(adler32(0, nullptr, 0), zeros.data(), 1 << 20);
  adler = adler32_combine(adler, zeros_adler, 1 << 20);
  for (std::uint32_t m = 1; m < mebibytes; ++m) {
    out.insert(out.end(), coded_zeros.begin(), coded_zeros.end());
    adler = adler32_combine(adler, zeros_adler, 1 << 20);
  }
  // A last, empty block of fixed codes, then the checksum, most significant
  // byte first.
  out.insert(out.end(), {0x03, 0x00});
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(adler >> shift));
  return out;
}

// Width and height come before the row table, but the row starts inside still count from the
// table, not from these eight bytes.
Bytes UopGumpData(const GumpWords& gump) {
  Bytes data(8);
  Put32(data, 0, static_cast<std::uint32_t>(gump.width));
  Put32(data, 4, static_cast<std::uint32_t>(gump.height));
  const Bytes rows = GumpRowData(gump);
  data.insert(data.end(), rows.begin(), rows.end());
  return data;
}

UopEntry UopGumpEntry(std::int32_t id, const GumpWords& gump, GumpCompression compression) {
  Bytes data = UopGumpData(gump);
  if (compression == GumpCompression::kZlibRanked) data = RankingTransform(data);
  // Taken after the ranking transform and before zlib, because it is the size that inflating gives
  // back. For a stored entry it equals the stored size.
  const auto inflated = static_cast<std::int64_t>(data.size());
  if (compression != GumpCompression::kStored) data = ZlibCompress(data);
  return {.hash = UopNameHash(GumpEntryName(id)),
          .stored = std::move(data),
          .inflated_length = inflated,
          .compression = compression};
}

// Lays out a 40-byte header, then for each block its record table followed by the data of its
// entries. The returned offsets let a test find a block, record or data to alter.
// entries_per_block must be positive, as the loop advances by it.
UopFile BuildUop(const std::vector<UopEntry>& entries, const UopLayout& layout) {
  UopFile file;
  Bytes& out = file.bytes;
  out.resize(40);
  Put32(out, 0, 0x0050594D);
  Put32(out, 4, 5);
  Put32(out, 8, 0xFD23EC43);
  // The first block starts right after the header, at offset 40.
  Put64(out, 12, 40);
  Put32(out, 20, static_cast<std::uint32_t>(layout.entries_per_block));
  Put32(out, 24, static_cast<std::uint32_t>(entries.size()));
  // The test for first == 0 gives a file without entries one block all the same.
  for (std::size_t first = 0; first < entries.size() || first == 0;
       first += static_cast<std::size_t>(layout.entries_per_block)) {
    const std::size_t end =
        std::min(entries.size(), first + static_cast<std::size_t>(layout.entries_per_block));
    const std::size_t block = out.size();
    file.blocks.push_back(static_cast<std::int64_t>(block));
    // Unused slots are counted in the block's record number and stay zero, after the used ones.
    // With 3 entries and 2 unused slots the table takes 12 + 5 * 34 = 182 bytes.
    const std::size_t records = end - first + static_cast<std::size_t>(layout.unused_slots);
    out.resize(block + 12 + records * 34);
    Put32(out, block, static_cast<std::uint32_t>(records));
    for (std::size_t i = first; i < end; ++i) {
      const UopEntry& entry = entries[i];
      const std::size_t record = block + 12 + (i - first) * 34;
      const std::size_t header = out.size();
      // Fills the entry's own header with a non-zero byte, so a reader that forgets to skip
      // header_length gets wrong data instead of zeros.
      out.resize(header + static_cast<std::size_t>(layout.header_length), 0xEE);
      file.records.push_back(static_cast<std::int64_t>(record));
      file.data.push_back(static_cast<std::int64_t>(out.size()));
      out.insert(out.end(), entry.stored.begin(), entry.stored.end());
      // The record points at the entry's header; the data starts header_length bytes later, and
      // that is the offset kept in file.data.
      Put64(out, record, header);
      Put32(out, record + 8, static_cast<std::uint32_t>(layout.header_length));
      Put32(out, record + 12, static_cast<std::uint32_t>(entry.stored.size()));
      Put32(out, record + 16, static_cast<std::uint32_t>(entry.inflated_length));
      Put64(out, record + 20, entry.hash);
      // The checksum covers the bytes as stored, after any compression. The inner call returns
      // Adler-32's starting value.
      Put32(out, record + 28,
            static_cast<std::uint32_t>(adler32(adler32(0, nullptr, 0), entry.stored.data(),
                                               static_cast<uInt>(entry.stored.size()))));
      Put16(out, record + 32, static_cast<std::uint16_t>(entry.compression));
    }
    // The next block begins where the output now ends, so the link can be written only after this
    // block's data. In the last block it stays 0.
    if (end < entries.size()) Put64(out, block + 4, out.size());
    if (entries.empty()) break;
  }
  return file;
}

// The index has a 12-byte record for each id from 0 to the highest, found at id * 12, so gaps need
// records too: a map holding only id 2 gives three records.
MulFiles BuildMul(const std::map<std::int32_t, GumpWords>& gumps) {
  MulFiles files;
  const std::int32_t count = gumps.empty() ? 0 : gumps.rbegin()->first + 1;
  files.idx.resize(static_cast<std::size_t>(count) * 12);
  for (std::int32_t id = 0; id < count; ++id) {
    const std::size_t record = static_cast<std::size_t>(id) * 12;
    const auto gump = gumps.find(id);
    if (gump == gumps.end()) {
      // An id without a gump gets all bits set in both offset and length, and adds nothing to the
      // art file.
      Put32(files.idx, record, 0xFFFFFFFF);
      Put32(files.idx, record + 4, 0xFFFFFFFF);
      continue;
    }
    Bytes data = GumpRowData(gump->second);
    // A gump of height 0 has no row data; four zero bytes keep its length above 0.
    if (data.empty()) data.resize(4);
    Put32(files.idx, record, static_cast<std::uint32_t>(files.art.size()));
    Put32(files.idx, record + 4, static_cast<std::uint32_t>(data.size()));
    // Height comes before width here, the reverse of the order in UopGumpData.
    Put16(files.idx, record + 8, static_cast<std::uint16_t>(gump->second.height));
    Put16(files.idx, record + 10, static_cast<std::uint16_t>(gump->second.width));
    files.art.insert(files.art.end(), data.begin(), data.end());
  }
  return files;
}

// Writes in place, low byte first: 0x1234 is stored as 34 12. The two bytes at offset must already
// exist.
void Put16(Bytes& bytes, std::size_t offset, std::uint16_t value) {
  bytes[offset] = static_cast<std::uint8_t>(value);
  bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

void Put32(Bytes& bytes, std::size_t offset, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void Put64(Bytes& bytes, std::size_t offset, std::uint64_t value) {
  for (int i = 0; i < 8; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace tarvelin::testing

namespace tarvelin::testing {

namespace {

std::uint64_t Get(const Bytes& bytes, std::size_t offset, int size) {
  if (offset + size > bytes.size()) throw std::runtime_error("read past the end");
  std::uint64_t value = 0;
  for (int i = 0; i < size; ++i) value |= std::uint64_t{bytes[offset + i]} << (8 * i);
  return value;
}

GumpWords ModelRows(const Bytes& data, std::size_t start, int width, int height) {
  GumpWords gump = Words(width, height, {});
  const std::size_t pairs = (data.size() - start) / 4;
  for (int y = 0; y < height; ++y) {
    std::size_t pair = Get(data, start + 4 * y, 4);
    const std::size_t end = y + 1 < height ? Get(data, start + 4 * (y + 1), 4) : pairs;
    int x = 0;
    for (; pair < end; ++pair) {
      const auto word = static_cast<ColorWord15>(Get(data, start + 4 * pair, 2));
      const auto run = static_cast<int>(Get(data, start + 4 * pair + 2, 2));
      if (run == 0) throw std::runtime_error("run of 0");
      gump.words.insert(gump.words.end(), run, word);
      x += run;
    }
    if (x != width) throw std::runtime_error("runs do not add up to the width");
  }
  return gump;
}

// Compression 3 undone as formats.md's steps say, on plain lists.
Bytes ModelUndoRanking(const Bytes& inflated) {
  const std::uint64_t length = Get(inflated, 0, 4) ^ 0x8E2C9A3D;
  std::vector<int> list(256);
  std::iota(list.begin(), list.end(), 0);
  Bytes ranking;
  for (std::size_t i = 4; i < inflated.size(); ++i) {
    const int value = list[inflated[i]];
    list.erase(list.begin() + inflated[i]);
    list.insert(list.begin(), value);
    ranking.push_back(static_cast<std::uint8_t>(value));
  }
  std::vector<std::int64_t> counts(256);
  for (int s = 0; s < 256; ++s) counts[s] = static_cast<std::int32_t>(Get(ranking, 4 * s, 4));
  std::vector<int> by_count;
  for (int s = 0; s < 256; ++s)
    if (counts[s] > 0) by_count.push_back(s);
  std::stable_sort(by_count.begin(), by_count.end(),
                   [&](int a, int b) { return counts[a] > counts[b]; });
  std::map<int, std::size_t> next;
  std::vector<int> order(by_count.size());
  std::size_t at = 1024;
  for (const int value : by_count) {
    order.at(ranking.at(at)) = value;
    next[value] = at + 1;
    at += static_cast<std::size_t>(counts[value]);
  }
  Bytes out;
  std::vector<std::int64_t> left = counts;
  while (out.size() < length) {
    const int value = order.front();
    out.push_back(static_cast<std::uint8_t>(value));
    order.erase(order.begin());
    if (--left[value] > 0) order.insert(order.begin() + ranking.at(next[value]++), value);
  }
  return out;
}

}  // namespace

std::optional<ModelGump> ModelMulGump(const Bytes& idx, const Bytes& art, std::int32_t id) {
  const std::size_t record = static_cast<std::size_t>(id) * 12;
  if (record + 12 > idx.size()) return std::nullopt;
  const auto offset = static_cast<std::int32_t>(Get(idx, record, 4));
  const auto length = static_cast<std::int32_t>(Get(idx, record + 4, 4));
  if (offset < 0 || length <= 0) return std::nullopt;
  if (static_cast<std::size_t>(offset) + length > art.size()) throw std::runtime_error("outside");
  ModelGump gump;
  gump.stored.assign(art.begin() + offset, art.begin() + offset + length);
  gump.words = ModelRows(gump.stored, 0, static_cast<int>(Get(idx, record + 10, 2)),
                         static_cast<int>(Get(idx, record + 8, 2)));
  return gump;
}

std::optional<ModelGump> ModelUopGump(const Bytes& uop, std::int32_t id) {
  const std::uint64_t hash = UopNameHash(GumpEntryName(id));
  for (std::size_t block = Get(uop, 12, 8); block != 0; block = Get(uop, block + 4, 8)) {
    const std::size_t count = Get(uop, block, 4);
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t record = block + 12 + i * 34;
      const std::size_t offset = Get(uop, record, 8);
      if (offset == 0 || Get(uop, record + 20, 8) != hash) continue;
      const std::size_t start = offset + Get(uop, record + 8, 4);
      const std::size_t stored = Get(uop, record + 12, 4);
      if (start + stored > uop.size()) throw std::runtime_error("outside");
      ModelGump gump;
      gump.stored.assign(uop.begin() + start, uop.begin() + start + stored);
      gump.compression = static_cast<std::int32_t>(Get(uop, record + 32, 2));
      if (adler32(adler32(0, nullptr, 0), gump.stored.data(), stored) != Get(uop, record + 28, 4))
        throw std::runtime_error("Adler-32 differs");
      Bytes data = gump.stored;
      if (gump.compression != 0) {
        uLongf size = Get(uop, record + 16, 4);
        data.resize(size);
        if (uncompress(data.data(), &size, gump.stored.data(), stored) != Z_OK)
          throw std::runtime_error("zlib");
        data.resize(size);
      }
      if (gump.compression == 3) data = ModelUndoRanking(data);
      gump.words =
          ModelRows(data, 8, static_cast<int>(Get(data, 0, 4)), static_cast<int>(Get(data, 4, 4)));
      return gump;
    }
  }
  return std::nullopt;
}

}  // namespace tarvelin::testing

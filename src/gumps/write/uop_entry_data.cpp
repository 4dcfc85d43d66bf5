// SPDX-License-Identifier: MIT
#include "gumps/write/uop_entry_data.h"

#include <zlib.h>

#include <new>

#include "base/byte_order.h"
#include "gumps/write/gump_encode.h"
#include "gumps/write/ranking_encode.h"

namespace tarvelin {

namespace {

// Builds the two parts of a UOP entry: the bytes to store and the record that describes them.
// UopEntryData lays out the sides and rows, and for the ranked form sends them through the ranking
// transform and then ZlibCompress. UopEntryRecord measures and checksums the bytes exactly as
// stored, so it needs the finished result of UopEntryData and the offset at which those bytes were
// placed.
std::vector<std::uint8_t> ZlibCompress(const std::vector<std::uint8_t>& data) {
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  std::vector<std::uint8_t> out(size);
  // Only memory can fail for a whole buffer in and room for all of it out.
  if (compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()),
                Z_BEST_COMPRESSION) != Z_OK) {
    throw std::bad_alloc();
  }
  out.resize(size);
  return out;
}

}  // namespace

StoredEntryData UopEntryData(const GumpWords& gump, GumpCompression compression) {
  std::vector<std::uint8_t> data;
  AppendUint32Le(data, static_cast<std::uint32_t>(gump.width));
  AppendUint32Le(data, static_cast<std::uint32_t>(gump.height));
  const std::vector<std::uint8_t> rows = EncodeGumpRows(gump);
  data.insert(data.end(), rows.begin(), rows.end());
  if (compression != GumpCompression::kZlibRanked) {
    // Taken before the return moves data away, after which its size no longer tells the length.
    const auto length = static_cast<std::int64_t>(data.size());
    return {std::move(data), length};
  }
  const std::vector<std::uint8_t> ranked = ApplyRankingTransform(data);
  // The inflated length is that of the ranked stream, which is what zlib gives back, not that of
  // the sides and rows.
  return {ZlibCompress(ranked), static_cast<std::int64_t>(ranked.size())};
}

std::array<std::uint8_t, 34> UopEntryRecord(std::uint64_t offset, std::uint64_t hash,
                                            std::span<const std::uint8_t> stored,
                                            std::int64_t inflated_length,
                                            std::int32_t compression) {
  std::array<std::uint8_t, 34> record{};
  const auto stored_length = static_cast<uInt>(stored.size());
  PutUint64Le(record.data(), offset);
  PutUint32Le(record.data() + 8, 0);
  PutUint32Le(record.data() + 12, stored_length);
  PutUint32Le(record.data() + 16, static_cast<std::uint32_t>(inflated_length));
  PutUint64Le(record.data() + 20, hash);
  // The inner call, with a null buffer, yields Adler-32's starting value, 1.
  PutUint32Le(record.data() + 28, static_cast<std::uint32_t>(adler32(
                                      adler32(0, nullptr, 0), stored.data(), stored_length)));
  PutUint16Le(record.data() + 32, static_cast<std::uint16_t>(compression));
  return record;
}

}  // namespace tarvelin

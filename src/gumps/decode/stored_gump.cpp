// SPDX-License-Identifier: MIT
#include "gumps/decode/stored_gump.h"

#include <optional>
#include <span>
#include <string>
#include <utility>

#include "base/byte_order.h"
#include "gumps/decode/gump_rows.h"
#include "gumps/decode/inflate.h"
#include "gumps/decode/ranking_transform.h"
#include "gumps/fast/ranking_transform_fast.h"

namespace tarvelin {

namespace {

// The fast undo where it gives a result; otherwise the reference, which
// decides and reports what is wrong.
std::vector<std::uint8_t> UndoRanking(std::span<const std::uint8_t> inflated,
                                      const GumpSource& source) {
  if (std::optional<std::vector<std::uint8_t>> fast = UndoRankingTransformFast(inflated)) {
    return std::move(*fast);
  }
  return UndoRankingTransform(inflated, source);
}

// "has <length> bytes" or "claims to inflate to <length> bytes", more than
// what can use them.
Error TooLongError(const GumpSource& source, bool inflated, std::int64_t length,
                   const std::string& what) {
  return GumpError(source, (inflated ? "claims to inflate to " : "has ") + std::to_string(length) +
                               " bytes, more than " + what + " can use");
}

std::string SizeWords(std::int64_t width, std::int64_t height) {
  return "a gump of " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
}

// Refuses data of length bytes, the size words and rows of a UOP entry, when
// its size or its length shows it malformed.
void CheckUopData(std::span<const std::uint8_t> head, std::int64_t length, bool inflated,
                  const GumpSource& source) {
  const std::int64_t width = static_cast<std::int32_t>(ReadUint32Le(head, 0));
  const std::int64_t height = static_cast<std::int32_t>(ReadUint32Le(head, 4));
  CheckGumpSize(width, height, source);
  if (length > 8 + MaxRowsLength(width, height)) {
    throw TooLongError(source, inflated, length, SizeWords(width, height));
  }
}

// The data of the gump at location with its compression undone. What a
// compressed entry claims to inflate to is checked on its first bytes (the
// size, or the length word of compression 3) before the rest is inflated, so
// that an entry of a few bytes cannot take gigabytes.
std::vector<std::uint8_t> ReadData(const GumpFile& art, const GumpLocation& location,
                                   const GumpSource& source) {
  if (!art.Holds(location.offset, location.stored_length)) {
    throw GumpError(source, "(" + std::to_string(location.stored_length) + " bytes at offset " +
                                std::to_string(location.offset) + ") lies outside the file of " +
                                std::to_string(art.Size()) + " bytes");
  }
  const auto compression = static_cast<GumpCompression>(location.compression);
  if (compression != GumpCompression::kStored && compression != GumpCompression::kZlib &&
      compression != GumpCompression::kZlibRanked) {
    throw GumpError(source, "has the unknown compression " + std::to_string(location.compression));
  }
  if (const std::optional<GumpSize> size = location.size) {
    CheckGumpSize(size->width, size->height, source);
    if (location.stored_length > MaxRowsLength(size->width, size->height)) {
      throw TooLongError(source, false, location.stored_length,
                         SizeWords(size->width, size->height));
    }
  }
  std::vector<std::uint8_t> data =
      art.ReadVector(location.offset, static_cast<std::size_t>(location.stored_length));
  if (compression == GumpCompression::kStored) return data;
  const std::int64_t length = location.inflated_length;
  CheckInflatedLength(data, length, source);
  if (compression == GumpCompression::kZlib) {
    const std::vector<std::uint8_t> head = InflateHead(data, 8);
    if (head.size() == 8) CheckUopData(head, length, true, source);
    return Inflate(data, length, source);
  }
  // Data too short for its counts is the reference's to report.
  const std::vector<std::uint8_t> head = InflateHead(data, 4);
  if (head.size() == 4 && length >= static_cast<std::int64_t>(4 + kRankingCountBytes)) {
    // The output, the size words and rows, can be no longer than those of the
    // largest picture, and the coded stream holds its counts and a rank byte
    // for each output byte, nothing more.
    const std::int64_t output = ReadUint32Le(head, 0) ^ kRankingLengthKey;
    if (output > 8 + MaxRowsLength(1, kMaxPixels)) {
      throw GumpError(source, "claims a ranking transform of " + std::to_string(output) +
                                  " bytes, more than the largest image can use");
    }
    const auto coded = static_cast<std::int64_t>(4 + kRankingCountBytes) + output;
    if (length > coded) {
      throw TooLongError(source, true, length,
                         "a ranking transform of " + std::to_string(output) + " bytes");
    }
  }
  return UndoRanking(Inflate(data, length, source), source);
}

}  // namespace

StoredGump ReadStoredGump(const GumpFile& art, const GumpLocation& location,
                          const GumpSource& source) {
  std::vector<std::uint8_t> data = ReadData(art, location, source);
  // The index gives the size, or the data starts with it.
  if (location.size) return {std::move(data), 0, location.size->width, location.size->height};
  if (data.size() < 8) throw GumpError(source, "is too short to hold its size");
  CheckUopData(data, static_cast<std::int64_t>(data.size()), false, source);
  const std::int64_t width = static_cast<std::int32_t>(ReadUint32Le(data, 0));
  const std::int64_t height = static_cast<std::int32_t>(ReadUint32Le(data, 4));
  return {std::move(data), 8, width, height};
}

GumpWords StoredGump::Words(const GumpSource& source) const {
  return DecodeGumpRows(Data(), width, height, source);
}

TBitmap32 StoredGump::Bitmap(const GameHue* hue, const GumpSource& source) const {
  return DecodeGumpBitmap(Data(), width, height, hue, source);
}

}  // namespace tarvelin

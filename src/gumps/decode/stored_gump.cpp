// SPDX-License-Identifier: MIT
#include "gumps/decode/stored_gump.h"

#include <optional>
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

// The data of the gump at location with its compression undone.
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
  std::vector<std::uint8_t> data =
      art.ReadVector(location.offset, static_cast<std::size_t>(location.stored_length));
  if (compression == GumpCompression::kStored) return data;
  data = Inflate(data, location.inflated_length, source);
  if (compression == GumpCompression::kZlibRanked) data = UndoRanking(data, source);
  return data;
}

}  // namespace

StoredGump ReadStoredGump(const GumpFile& art, const GumpLocation& location,
                          const GumpSource& source) {
  std::vector<std::uint8_t> data = ReadData(art, location, source);
  // The index gives the size, or the data starts with it.
  if (location.size) return {std::move(data), 0, location.size->width, location.size->height};
  if (data.size() < 8) throw GumpError(source, "is too short to hold its size");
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

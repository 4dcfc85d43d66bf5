// SPDX-License-Identifier: MIT
#include "gumps/stored_gump.h"

#include <zlib.h>

#include <limits>
#include <string>
#include <vector>

#include "gumps/gump_error.h"
#include "gumps/gump_rows.h"
#include "gumps/le_read.h"
#include "gumps/ranking_transform.h"

namespace tarvelin {

namespace {

// Deflate codes at least two bits for a match of at most 258 bytes.
constexpr std::int64_t kMaxInflateRatio = 1032;

std::vector<std::uint8_t> Inflate(const std::vector<std::uint8_t>& stored,
                                  std::int64_t inflated_length, const GumpSource& source) {
  if (inflated_length < 0 ||
      inflated_length / kMaxInflateRatio > static_cast<std::int64_t>(stored.size())) {
    throw GumpError(source, "claims to inflate " + std::to_string(stored.size()) + " bytes to " +
                                std::to_string(inflated_length) + ", which zlib cannot");
  }
  // One byte more than stated, so that a stream running on past its length shows.
  std::vector<std::uint8_t> out(static_cast<std::size_t>(inflated_length) + 1);
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) throw Error("Not enough memory to inflate a gump");
  stream.next_in = const_cast<Bytef*>(stored.data());
  stream.avail_in = static_cast<uInt>(stored.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = inflate(&stream, Z_FINISH);
  const std::size_t produced = out.size() - stream.avail_out;
  const std::string reason = stream.msg ? stream.msg : "it ends early";
  inflateEnd(&stream);
  if (result != Z_STREAM_END) throw GumpError(source, "has a broken zlib stream (" + reason + ")");
  if (produced != static_cast<std::size_t>(inflated_length)) {
    throw GumpError(source, "inflates to " + std::to_string(produced) + " bytes, not " +
                                std::to_string(inflated_length));
  }
  out.pop_back();
  return out;
}

GumpWords DecodeData(const std::vector<std::uint8_t>& data, const GumpLocation& location,
                     const GumpSource& source) {
  if (location.size) {
    return DecodeGumpRows(data, location.size->width, location.size->height, source);
  }
  if (data.size() < 8) throw GumpError(source, "is too short to hold its size");
  return DecodeGumpRows(std::span(data).subspan(8), LoadI32(data.data()), LoadI32(data.data() + 4),
                        source);
}

}  // namespace

GumpWords ReadStoredGump(const GumpFile& art, const GumpLocation& location, std::int32_t id) {
  const GumpSource source{art.Path(), id};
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
  // zlib takes its input length as an unsigned int.
  if (compression != GumpCompression::kStored &&
      location.stored_length > std::numeric_limits<uInt>::max()) {
    throw GumpError(source, "is too large to inflate");
  }
  std::vector<std::uint8_t> data =
      art.ReadVector(location.offset, static_cast<std::size_t>(location.stored_length));
  if (compression == GumpCompression::kStored) return DecodeData(data, location, source);
  data = Inflate(data, location.inflated_length, source);
  if (compression == GumpCompression::kZlibRanked) {
    data = UndoRankingTransform(std::move(data), source);
  }
  return DecodeData(data, location, source);
}

}  // namespace tarvelin

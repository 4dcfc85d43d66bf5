// SPDX-License-Identifier: MIT
// Builds the gump art files of a game client for tests, as formats.md spells them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gumps/container/gump_location.h"
#include "gumps/decode/gump_words.h"

namespace tarvelin::testing {

using Bytes = std::vector<std::uint8_t>;

// A gump of the given words, row after row.
GumpWords Words(int width, int height, std::vector<ColorWord15> words);

// The row table and rows of gump: runs of equal words, at most 65535 long.
Bytes GumpRowData(const GumpWords& gump);

// The 256 counts and the rank bytes of data.
Bytes RankingStream(std::span<const std::uint8_t> data);

Bytes MoveToFront(std::span<const std::uint8_t> data);

// The length word of length, then ranking move-to-front coded.
Bytes CodedRanking(std::uint32_t length, std::span<const std::uint8_t> ranking);

// CodedRanking of data's size and RankingStream: what compression 3 zlib-compresses.
Bytes RankingTransform(std::span<const std::uint8_t> data);

Bytes ZlibCompress(std::span<const std::uint8_t> data);

// A zlib stream of head followed by mebibytes MiB of zero bytes, made without
// holding them: a compression bomb of about 1 KB a MiB.
Bytes ZlibBomb(std::span<const std::uint8_t> head, std::uint32_t mebibytes);

// One entry of a UOP container as it is stored.
struct UopEntry {
  std::uint64_t hash;
  Bytes stored;
  std::int64_t inflated_length;
  GumpCompression compression;
};

// The data of a UOP entry before compression: i32 width, i32 height, the rows.
Bytes UopGumpData(const GumpWords& gump);

// Gump id as a UOP entry: its size and rows, compressed.
UopEntry UopGumpEntry(std::int32_t id, const GumpWords& gump, GumpCompression compression);

struct UopLayout {
  std::int32_t entries_per_block = 1000;
  std::int32_t unused_slots = 0;   // empty records at the end of each block
  std::int32_t header_length = 8;  // the entry header before each entry's data
};

// A UOP container and where its parts lie.
struct UopFile {
  Bytes bytes;
  std::vector<std::int64_t> blocks;   // offsets of the blocks, in chain order
  std::vector<std::int64_t> records;  // offset of each entry's record, in entry order
  std::vector<std::int64_t> data;     // where each entry's stored data starts
};

// The header, then each block followed by the data of its entries; the last
// block's next offset is 0.
UopFile BuildUop(const std::vector<UopEntry>& entries, const UopLayout& layout = {});

// gumpidx.mul and gumpart.mul holding gumps (id -> words); ids without a gump
// below the largest have the record -1, -1, 0. A gump without rows gets four
// bytes of data, as a record of length 0 marks no gump.
struct MulFiles {
  Bytes idx;
  Bytes art;
};
MulFiles BuildMul(const std::map<std::int32_t, GumpWords>& gumps);

// A gump as the model below reads it from a container's bytes.
struct ModelGump {
  GumpWords words;
  Bytes stored;  // the bytes the index points at, as stored
  std::int32_t compression = 0;
};

// Gump id read from the bytes of gumpidx.mul and gumpart.mul, or of a UOP
// container, as formats.md spells them, without the program's readers:
// nothing when the index has no gump id. Throws std::runtime_error when the
// bytes are malformed.
std::optional<ModelGump> ModelMulGump(const Bytes& idx, const Bytes& art, std::int32_t id);
std::optional<ModelGump> ModelUopGump(const Bytes& uop, std::int32_t id);

// Little-endian stores into bytes at offset.
void Put16(Bytes& bytes, std::size_t offset, std::uint16_t value);
void Put32(Bytes& bytes, std::size_t offset, std::uint32_t value);
void Put64(Bytes& bytes, std::size_t offset, std::uint64_t value);

}  // namespace tarvelin::testing

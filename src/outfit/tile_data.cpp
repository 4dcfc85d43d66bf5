// SPDX-License-Identifier: MIT
#include "outfit/tile_data.h"

#include <cstdio>
#include <optional>

#include "base/byte_order.h"
#include "base/error.h"
#include "base/file_bytes.h"

namespace tarvelin {

namespace {

// Far above the largest layout (0x10000 items of the new one, 2.6 MB).
constexpr std::uint64_t kMaxTileDataBytes = 64 << 20;

// Each block of item records starts with 4 bytes that belong to no record, hence the "4 +" in the
// block sizes and in Item.
constexpr int kRecordsPerBlock = 32;
constexpr int kNameLength = 20;

struct LayoutSizes {
  TileLayout layout;
  std::uint64_t item_section;  // where the item section starts: 512 land blocks
  std::uint64_t item_block;
  std::uint64_t item_record;
  std::uint64_t shift;  // what the wider flags move the fields after them by
};

// The old layout must stay first: SizesOf indexes this table with the result of comparing to kNew,
// 0 for old and 1 for new. FromBytes orders its counts the same way.
constexpr LayoutSizes kLayouts[] = {
    {TileLayout::kOld, 512 * 836, 4 + 32 * 37, 37, 0},
    {TileLayout::kNew, 512 * 964, 4 + 32 * 41, 41, 4},
};

const LayoutSizes& SizesOf(TileLayout layout) { return kLayouts[layout == TileLayout::kNew]; }

// The item count of a file of size bytes in sizes' layout, when it fits.
std::optional<std::uint64_t> ItemCountIn(const LayoutSizes& sizes, std::uint64_t size) {
  // A file that ends at or before the item section has no block, and the early return also keeps
  // the unsigned subtraction from wrapping.
  if (size <= sizes.item_section) return std::nullopt;
  const std::uint64_t items = size - sizes.item_section;
  if (items % sizes.item_block != 0) return std::nullopt;
  return items / sizes.item_block * kRecordsPerBlock;
}

// The counts are 512, 1024 and 2048 blocks of 32 records; they only decide between layouts when
// both fit the size.
bool UsualCount(std::uint64_t count) {
  return count == 0x4000 || count == 0x8000 || count == 0x10000;
}

std::string NameOf(const std::uint8_t* field) {
  std::string name;
  // The length limit matters because a name that fills all 20 bytes has no zero byte to stop at.
  for (int i = 0; i < kNameLength && field[i] != 0; ++i) {
    const char c = static_cast<char>(field[i]);
    name += c >= ' ' && c <= '~' ? c : '?';
  }
  return name;
}

}  // namespace

// Pads to four digits at least. A negative tile, which Item reports through this, prints as eight
// digits, and still fits the buffer.
std::string TileIdText(int tile) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(tile));
  return text;
}

TileData TileData::Read(const std::string& path) {
  const FileBytes file(path);
  return FromBytes(path, file.ReadAll(kMaxTileDataBytes));
}

TileData TileData::FromBytes(const std::string& path, std::vector<std::uint8_t> bytes) {
  const std::uint64_t size = bytes.size();
  std::optional<std::uint64_t> counts[2];
  for (const LayoutSizes& sizes : kLayouts) {
    counts[sizes.layout == TileLayout::kNew] = ItemCountIn(sizes, size);
  }
  std::optional<TileLayout> layout;
  if (counts[0] && counts[1]) {
    // The usual count decides only if exactly one layout has it. If both or neither do, layout
    // stays empty and the size is refused below.
    if (UsualCount(*counts[0]) != UsualCount(*counts[1])) {
      layout = UsualCount(*counts[0]) ? TileLayout::kOld : TileLayout::kNew;
    }
  } else if (counts[0]) {
    layout = TileLayout::kOld;
  } else if (counts[1]) {
    layout = TileLayout::kNew;
  }
  if (!layout) {
    throw Error("The tile data \"" + path + "\" (" + std::to_string(size) +
                " bytes) has no size of a known layout of tiledata.mul");
  }
  const auto count = static_cast<int>(*counts[*layout == TileLayout::kNew]);
  return TileData(path, std::move(bytes), *layout, count);
}

TileRecord TileData::Item(int tile) const {
  // This check is what keeps the reads below inside bytes_, since item_count_ was derived from the
  // file's size.
  if (tile < 0 || tile >= item_count_) {
    throw Error("Tile " + TileIdText(tile) + " is past the end of the tile data \"" + path_ +
                "\", which holds " + std::to_string(item_count_) + " items");
  }
  // Skips the land section, whole blocks, the block's 4 leading bytes, then whole records. Tile 33
  // in the old layout is record 1 of block 1: 428032 + 1188 + 4 + 37 = 429261.
  const LayoutSizes& sizes = SizesOf(layout_);
  const std::uint64_t record =
      sizes.item_section + static_cast<std::uint64_t>(tile / kRecordsPerBlock) * sizes.item_block +
      4 + static_cast<std::uint64_t>(tile % kRecordsPerBlock) * sizes.item_record;
  // The offsets added to this count from the start of an old record, its flags included. The layer
  // byte is thus at 5 in an old record and at 9 in a new one. The name ends at 17 + 20 = 37, the
  // old record's size.
  const std::uint64_t after_flags = record + sizes.shift;
  TileRecord item;
  item.flags =
      layout_ == TileLayout::kNew ? ReadUint64Le(bytes_, record) : ReadUint32Le(bytes_, record);
  item.layer = bytes_[after_flags + 5];
  item.animation = ReadUint16Le(bytes_, after_flags + 10);
  item.name = NameOf(bytes_.data() + after_flags + 17);
  return item;
}

}  // namespace tarvelin

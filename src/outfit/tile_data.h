// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarvelin {

// The record flags that tell how an item is worn and hued.
inline constexpr std::uint64_t kTilePartialHue = 0x40000;
inline constexpr std::uint64_t kTileWearable = 0x400000;

// The two layouts of tiledata.mul: 32-bit flags, or 64-bit flags.
enum class TileLayout { kOld, kNew };

// What an item record of tiledata.mul says about wearing the item.
struct TileRecord {
  std::uint64_t flags = 0;
  int layer = 0;      // the "quality" byte: the paperdoll layer of a wearable
  int animation = 0;  // the gumps are this + 50000 (men) and + 60000 (women)
  std::string name;   // up to the first zero byte, other than printable ASCII as "?"

  bool Wearable() const { return (flags & kTileWearable) != 0 && animation != 0; }
  bool PartialHue() const { return (flags & kTilePartialHue) != 0; }
};

// The item records of tiledata.mul, read whole.
class TileData {
 public:
  // Reads the file at path and tells its layout by its size: the layout whose
  // item section is a whole number of blocks (one at least), and when both are, the one that
  // gives 0x4000, 0x8000 or 0x10000 items. Raises "Cannot open file ..." and,
  // naming the file and its size, an error for a size that fits no layout or
  // both alike.
  static TileData Read(const std::string& path);
  // The same from the file's bytes; path only names the file in messages.
  static TileData FromBytes(const std::string& path, std::vector<std::uint8_t> bytes);

  TileLayout Layout() const { return layout_; }
  int ItemCount() const { return item_count_; }

  // Item record tile. Raises "Tile 0x…: tiledata.mul holds N items" for a tile
  // past the end.
  TileRecord Item(int tile) const;

 private:
  TileData(std::string path, std::vector<std::uint8_t> bytes, TileLayout layout, int item_count)
      : path_(std::move(path)),
        bytes_(std::move(bytes)),
        layout_(layout),
        item_count_(item_count) {}

  std::string path_;
  std::vector<std::uint8_t> bytes_;
  TileLayout layout_;
  int item_count_;
};

// A tile id as the client's tools write it: "0x1F03".
std::string TileIdText(int tile);

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "support/outfit_writer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "support/body_client.h"
#include "support/temp_dir.h"

namespace tarvelin::testing {

namespace {

// Lays out a test client's files in memory and writes them to a folder. The tile data starts as a
// zeroed buffer sized for the layout, then gets its block headers and the given item records at
// computed offsets. The wardrobe writer joins that buffer with a UOP of body and item gumps.
constexpr std::uint32_t kBlockHeader = 0xA5A5A5A5;

void WriteText(const std::string& path, const std::string& text) {
  // The temporary stream closes at the end of this statement, so the text is on disk on return;
  // binary mode keeps line ends as given.
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

Bytes BuildTileData(TileLayout layout, int item_blocks, const std::map<int, TileItem>& items) {
  const bool wide = layout == TileLayout::kNew;
  const std::size_t land_block = wide ? 964 : 836, item_record = wide ? 41 : 37;
  const std::size_t item_block = 4 + 32 * item_record, section = 512 * land_block;
  // The new layout's flags take 8 bytes instead of 4, which moves every later field by 4.
  const std::size_t shift = wide ? 4 : 0;
  Bytes bytes(section + static_cast<std::size_t>(item_blocks) * item_block, 0);
  for (std::size_t at = 0; at < section; at += land_block) Put32(bytes, at, kBlockHeader);
  for (int block = 0; block < item_blocks; ++block) {
    Put32(bytes, section + static_cast<std::size_t>(block) * item_block, kBlockHeader);
  }
  for (const auto& [tile, item] : items) {
    // Each tile must be in 0..item_blocks * 32 - 1. In the old layout tile 33 is slot 1 of block
    // 1: 428032 + 1188 + 4 + 37 = 429261.
    const std::size_t record = section + static_cast<std::size_t>(tile / 32) * item_block + 4 +
                               static_cast<std::size_t>(tile % 32) * item_record;
    if (wide) {
      Put64(bytes, record, item.flags);
    } else {
      // Only the low 32 flag bits fit here.
      Put32(bytes, record, static_cast<std::uint32_t>(item.flags));
    }
    bytes[record + shift + 5] = static_cast<std::uint8_t>(item.layer);
    Put16(bytes, record + shift + 10, static_cast<std::uint16_t>(item.animation));
    // Longer names are cut, as 17 + 20 ends the 37-byte record exactly.
    std::copy_n(item.name.begin(), std::min<std::size_t>(item.name.size(), 20),
                bytes.begin() + static_cast<std::ptrdiff_t>(record + shift + 17));
  }
  return bytes;
}

void WriteWardrobeClient(const std::string& folder, const WardrobeFiles& files) {
  // Must come first, since opening a file for writing creates no folders.
  std::filesystem::create_directories(folder);
  std::vector<UopEntry> entries;
  for (int i = 0; i < kClientBodyCount; ++i) {
    entries.push_back(UopGumpEntry(kBodyGumpIds[i], BodyGump(i), GumpCompression::kStored));
  }
  for (const auto& [id, gump] : files.gumps) {
    entries.push_back(UopGumpEntry(id, gump, GumpCompression::kStored));
  }
  const std::filesystem::path dir(folder);
  WriteFile((dir / "gumpartLegacyMUL.uop").string(), BuildUop(entries).bytes);
  WriteFile((dir / "tiledata.mul").string(), BuildTileData(files.layout, 16, files.items));
  if (!files.gump_def.empty()) WriteText((dir / "gump.def").string(), files.gump_def);
  if (!files.equip_conv.empty()) WriteText((dir / "Equipconv.def").string(), files.equip_conv);
}

}  // namespace tarvelin::testing

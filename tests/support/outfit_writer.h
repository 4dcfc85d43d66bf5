// SPDX-License-Identifier: MIT
// Builds tiledata.mul and a client folder to dress paperdolls on, for tests, as
// formats.md spells them.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "gumps/decode/gump_words.h"
#include "outfit/tile_data.h"
#include "support/client_writer.h"

namespace tarvelin::testing {

// An item record to write: flags, layer, animation and the 20 name bytes
// (shorter names are padded with zero bytes; 20 leave no terminator).
struct TileItem {
  std::uint64_t flags = kTileWearable;
  int layer = 0;
  int animation = 0;
  std::string name;
};

// A tiledata.mul of layout: 512 land blocks, then item_blocks blocks of 32
// item records, those of items filled in, every block header 0xA5A5A5A5.
Bytes BuildTileData(TileLayout layout, int item_blocks, const std::map<int, TileItem>& items);

// What a test client folder holds beside the six body gumps.
struct WardrobeFiles {
  std::map<std::int32_t, GumpWords> gumps;  // the items' gumps, by id
  std::map<int, TileItem> items;            // by tile id
  std::string gump_def;                     // no gump.def when empty
  std::string equip_conv;                   // no Equipconv.def when empty
  TileLayout layout = TileLayout::kOld;
};

// Writes the folder, creating it: gumpartLegacyMUL.uop with the bodies of
// body_client.h and files.gumps (stored), tiledata.mul with 16 item blocks
// (512 items), and the .def files given.
void WriteWardrobeClient(const std::string& folder, const WardrobeFiles& files);

}  // namespace tarvelin::testing

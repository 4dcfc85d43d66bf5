// SPDX-License-Identifier: MIT
// The dressed paperdoll's readers on arbitrary bytes: as gump.def,
// Equipconv.def and an outfit file, and as tiledata.mul with lookups at its
// ends.
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "outfit/equip_conv.h"
#include "outfit/gump_def.h"
#include "outfit/outfit_file.h"
#include "outfit/tile_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  tarvelin::DefSkips skips;
  const tarvelin::GumpDef gump_def(text, skips);
  const tarvelin::EquipConv equip_conv(text, skips);
  unsigned sum = gump_def.Alias(50000) != nullptr;
  sum += equip_conv.Convert(400, 0).value_or(0) != 0;
  try {
    sum += static_cast<unsigned>(tarvelin::ParseOutfitText(text, "fuzz").size());
  } catch (const tarvelin::Error&) {
  }
  try {
    const tarvelin::TileData tiles =
        tarvelin::TileData::FromBytes("fuzz", std::vector<std::uint8_t>(data, data + size));
    for (const int tile : {0, tiles.ItemCount() - 1}) sum += tiles.Item(tile).animation;
  } catch (const tarvelin::Error&) {
  }
  return static_cast<int>(sum & 0);
}

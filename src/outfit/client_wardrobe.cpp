// SPDX-License-Identifier: MIT
#include "outfit/client_wardrobe.h"

#include <optional>

#include "base/error.h"
#include "gumps/container/client_folder.h"
#include "outfit/def_file.h"

namespace tarvelin {

// Gathers what one client folder holds for dressing a paperdoll into a single object, parsing both
// .def files up front so that later lookups work on ready tables. Tile data is required and its
// absence raises, while an absent .def file is read as empty text and so gives an empty table.
TileData ReadClientTileData(const std::string& folder) {
  const std::optional<std::string> tiles = FindClientFile(folder, "tiledata.mul");
  if (!tiles) throw Error("The client folder \"" + folder + "\" holds no tiledata.mul");
  return TileData::Read(*tiles);
}

ClientWardrobe ClientWardrobe::Read(const std::string& folder) {
  ClientBodies bodies = ClientBodies::Read(folder);
  GumpArt art = GumpArt::OpenFolder(folder);
  TileData tiles = ReadClientTileData(folder);
  std::vector<std::string> warnings;
  DefSkips gump_skips, equip_skips;
  GumpDef gump_def(ReadDefFile(FindClientFile(folder, "gump.def")), gump_skips);
  EquipConv equip_conv(ReadDefFile(FindClientFile(folder, "Equipconv.def")), equip_skips);
  // The constructors above fill the skip counts, so the warnings can be asked for only now; a file
  // without skipped lines adds none.
  if (auto warning = gump_skips.Warning("gump.def")) warnings.push_back(std::move(*warning));
  if (auto warning = equip_skips.Warning("Equipconv.def")) warnings.push_back(std::move(*warning));
  return ClientWardrobe(folder, std::move(art), std::move(bodies), std::move(tiles),
                        std::move(gump_def), std::move(equip_conv), std::move(warnings));
}

}  // namespace tarvelin

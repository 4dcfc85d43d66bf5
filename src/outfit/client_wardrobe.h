// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gumps/decode/gump_art.h"
#include "gumps/decode/gump_words.h"
#include "outfit/equip_conv.h"
#include "outfit/gump_def.h"
#include "outfit/tile_data.h"
#include "preview/client_bodies.h"

namespace tarvelin {

// The tiledata.mul of the client folder. Raises "The client folder "<folder>"
// holds no tiledata.mul" without one, and what TileData::Read raises.
TileData ReadClientTileData(const std::string& folder);

// What a client folder holds for dressing a paperdoll: the gump art with the
// body gumps, tiledata.mul, gump.def and Equipconv.def. The only reader of the
// gump art in this module.
class ClientWardrobe {
 public:
  // Reads the folder. Missing .def files leave no remaps. Raises what
  // ClientBodies::Read, ReadClientTileData and ReadDefFile raise.
  static ClientWardrobe Read(const std::string& folder);

  const std::string& Folder() const { return folder_; }
  const TileData& Tiles() const { return tiles_; }
  const GumpDef& GumpAliases() const { return gump_def_; }
  const EquipConv& Conversions() const { return equip_conv_; }
  const ClientBodies& Bodies() const { return bodies_; }
  // The .def files' lines that were skipped, one line of English each.
  const std::vector<std::string>& FileWarnings() const { return file_warnings_; }

  // Whether gump id has art of its own. Raises as GumpArt::HasGump.
  bool HasArt(std::int32_t gump) const { return art_.HasGump(gump); }
  // The words of gump id. Raises as GumpArt::ReadGumpWords.
  GumpWords Gump(std::int32_t gump) const { return art_.ReadGumpWords(gump); }

 private:
  ClientWardrobe(std::string folder, GumpArt art, ClientBodies bodies, TileData tiles,
                 GumpDef gump_def, EquipConv equip_conv, std::vector<std::string> file_warnings)
      : folder_(std::move(folder)),
        art_(std::move(art)),
        bodies_(std::move(bodies)),
        tiles_(std::move(tiles)),
        gump_def_(std::move(gump_def)),
        equip_conv_(std::move(equip_conv)),
        file_warnings_(std::move(file_warnings)) {}

  std::string folder_;
  GumpArt art_;
  ClientBodies bodies_;
  TileData tiles_;
  GumpDef gump_def_;
  EquipConv equip_conv_;
  std::vector<std::string> file_warnings_;
};

}  // namespace tarvelin

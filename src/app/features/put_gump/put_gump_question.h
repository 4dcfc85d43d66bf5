// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "image/bitmap32.h"

namespace tarvelin {

// What the dialog of "Uložit do klienta…" shows and asks: which gumps the item
// is written as, either the id typed or from a tile of tiledata.mul the gumps
// of its animation for men (+ 50000) and women (+ 60000).
struct PutGumpQuestion {
  // What will be written, as the game draws it.
  TBitmap32 gump;
  // The file the gump goes to, and where its backup goes.
  QString container;
  QString backup;
  // The gump now under an id as the game draws it, or nothing when there is
  // none. Raises the reader's Error when it does not read.
  std::function<std::optional<TBitmap32>(std::int32_t id)> current_gump;
  // The animation of a tile's record, or nothing when the client has no
  // tiledata.mul. Raises the reader's Error for a tile past its end.
  std::function<std::optional<int>(int tile)> tile_animation;

  // The answers, proposed from the last ones.
  int id = 0;
  QString tile;  // empty, or a tile id as typed: decimal or 0x-hex
  bool man = true;
  bool woman = false;
};

// The men's and women's gumps of an animation.
inline constexpr int kManGumpBase = 50000;
inline constexpr int kWomanGumpBase = 60000;

// The tile text spells, decimal or 0x-hex, when it is one in 0..0xFFFF.
std::optional<int> TileOfText(const QString& text);

// The gump ids the answers name: the id without a tile; with one, its
// animation's gumps of the ticked bodies, in that order, or none when the tile
// is not one, has no animation, is past tiledata.mul's end or when there is no
// tiledata.mul. problem, when given, is set to why there are none (Czech), or
// emptied.
std::vector<std::int32_t> GumpIdsOf(const PutGumpQuestion& question, QString* problem = nullptr);

}  // namespace tarvelin

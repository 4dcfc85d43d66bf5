// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "outfit/outfit.h"

namespace tarvelin {

// A line of an outfit file: the layer an item is worn on, and the item.
struct OutfitLine {
  int layer = 0;
  WornItem item;
  bool operator==(const OutfitLine&) const = default;
};

// A number of an outfit file or option: decimal or "0x" hex, within 0..max.
std::optional<int> OutfitNumber(std::string_view text, int max);

// The lines of an outfit file's text: one worn item a line, "layer tile-id
// hue" separated by blanks, the layer a number or name (ParseLayer), the tile
// id and hue numbers (OutfitNumber, up to 0xFFFF); blank lines and text from a
// "#" on are ignored. Raises, naming the file (source) and the line, for a line
// that does not read so, and for a layer worn twice.
std::vector<OutfitLine> ParseOutfitText(std::string_view text, const std::string& source);

// The text of lines as ParseOutfitText reads it back: a comment line, then
// "layer tile-id hue" lines with the layer's name, the tile id in hex.
std::string FormatOutfitText(const std::vector<OutfitLine>& lines);

// ParseOutfitText of the file at path. Raises "Cannot open file ..." and its errors.
std::vector<OutfitLine> ReadOutfitFile(const std::string& path);

// Writes FormatOutfitText(lines) as the file at path, safely: a failure leaves
// an existing file as it was. Raises what WriteFileSafely raises.
void WriteOutfitFile(const std::string& path, const std::vector<OutfitLine>& lines);

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "outfit/outfit_file.h"

#include <array>
#include <charconv>
#include <sstream>

#include "base/error.h"
#include "base/file_bytes.h"
#include "base/safe_file_writer.h"
#include "outfit/text_lines.h"
#include "outfit/tile_data.h"

namespace tarvelin {

namespace {

// Far beyond a file of 24 lines.
constexpr std::uint64_t kMaxOutfitBytes = 1 << 20;

// Stream extraction splits at whitespace, and a CR counts as such, so a line from a CRLF file
// yields the same fields as one ending in LF.
std::vector<std::string> Fields(std::string_view line) {
  std::vector<std::string> fields;
  std::istringstream in{std::string(line)};
  for (std::string field; in >> field;) fields.push_back(field);
  return fields;
}

}  // namespace

// The prefix is cut off by hand because std::from_chars does not take "0x" in base 16. "0x1F03" is
// thus read as "1F03" and gives 7939.
std::optional<int> OutfitNumber(std::string_view text, int max) {
  int base = 10;
  if (text.starts_with("0x") || text.starts_with("0X")) {
    base = 16;
    text.remove_prefix(2);
  }
  int value = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // The end check refuses trailing text such as "12a", where from_chars stops at the "a" without a
  // fault. A bare "0x" leaves nothing to read and is refused too.
  if (text.empty() || fault != std::errc() || end != text.data() + text.size() || value < 0 ||
      value > max) {
    return std::nullopt;
  }
  return value;
}

std::vector<OutfitLine> ParseOutfitText(std::string_view text, const std::string& source) {
  std::vector<OutfitLine> lines;
  // Holds, by layer number, the line that first used the layer. Line numbers start at 1, so 0
  // means not used yet.
  std::array<int, kLastLayer + 1> line_of_layer{};
  int number = 0;
  for (const std::string_view line : UncommentedLines(text)) {
    // Counted before blank lines are skipped, so that messages give the line number an editor
    // shows.
    ++number;
    const std::vector<std::string> fields = Fields(line);
    if (fields.empty()) continue;
    const std::string where = "The outfit \"" + source + "\", line " + std::to_string(number);
    if (fields.size() != 3) {
      throw Error(where + ", does not hold the three fields \"layer tile-id hue\"");
    }
    const std::optional<int> layer = ParseLayer(fields[0]);
    if (!layer) throw Error(where + ", names no layer: \"" + fields[0] + "\"");
    const std::optional<int> tile = OutfitNumber(fields[1], 0xFFFF);
    if (!tile) throw Error(where + ", has no tile id 0..0xFFFF: \"" + fields[1] + "\"");
    const std::optional<int> hue = OutfitNumber(fields[2], 0xFFFF);
    if (!hue) throw Error(where + ", has no hue 0..0xFFFF: \"" + fields[2] + "\"");
    // A reference, so that the assignment below the check records this line in the table.
    int& first = line_of_layer[static_cast<std::size_t>(*layer)];
    if (first != 0) {
      throw Error(where + ", wears a second item on layer " + LayerName(*layer) +
                  ", worn at line " + std::to_string(first));
    }
    first = number;
    // The cast to 16 bits loses nothing, since OutfitNumber has already held the hue to 0xFFFF.
    lines.push_back({*layer, {*tile, static_cast<std::uint16_t>(*hue)}});
  }
  return lines;
}

// Layers must be 1..24 for the text to be read back: for others LayerName gives two words, "layer
// 30", and the line would have four fields. The heading begins with "#", so the parser skips it.
std::string FormatOutfitText(const std::vector<OutfitLine>& lines) {
  std::string text = "# layer tile-id hue\n";
  for (const OutfitLine& line : lines) {
    text += LayerName(line.layer) + " " + TileIdText(line.item.tile) + " " +
            std::to_string(line.item.hue) + "\n";
  }
  return text;
}

// The parser works on a view into bytes, which therefore has to stay alive until the call returns;
// the resulting lines hold numbers and keep no view of it.
std::vector<OutfitLine> ReadOutfitFile(const std::string& path) {
  const FileBytes file(path);
  const std::vector<std::uint8_t> bytes = file.ReadAll(kMaxOutfitBytes);
  return ParseOutfitText(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), path);
}

void WriteOutfitFile(const std::string& path, const std::vector<OutfitLine>& lines) {
  const std::string text = FormatOutfitText(lines);
  const BytePiece piece(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  WriteFileSafely(path, std::span(&piece, 1));
}

}  // namespace tarvelin

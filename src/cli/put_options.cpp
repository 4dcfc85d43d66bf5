// SPDX-License-Identifier: MIT
#include "cli/put_options.h"

#include <charconv>
#include <set>

#include "cli/argument_scan.h"
#include "cli/message_paths.h"
#include "cli/render_options.h"

namespace tarvelin {

// Holds what put-gump and put-gumps share: the usage text of their options, the reading of gump
// ids and the parsing of the options. The usage text is a pointer to a literal, so it is ready
// before the commands' own static strings are built from it. Plain words are gathered in files
// unchecked, and each command tests their number and makes its paths absolute.
const char* const kPutRenderOptionsUsage =
    "The item is the window's export of ITEM as placed (260 x 237, exactly what\n"
    "render writes); its black pixels, and those the game's 15-bit colour makes\n"
    "black, are transparent in the gump.\n"
    "  --hues HUES_FILE --hue N  tick \"Partial hue\" with hue N\n"
    "  --offset X,Y              the item's top-left corner, each within -300..300\n"
    "  --opacity M               the opacity slider, 0..255 (the export draws at full\n"
    "                            opacity)\n"
    "  --mode blend|transparent  the draw mode (default blend)\n"
    "  --external DIR            write DIR/ExternalImages/gumps/<id>.png instead (RGBA,\n"
    "                            the item's alpha), which one modern client loads in\n"
    "                            place of the gump; no client file is touched\n";

namespace {

constexpr CommandOption kOptions[] = {
    {"--client", true}, {"--external", true}, {"--hues", true}, {"--hue", true},
    {"--offset", true}, {"--opacity", true},  {"--mode", true},
};

}  // namespace

// Takes the whole text or nothing: "2000" and "0x7d0" both give 2000, and "12a" gives nothing. The
// range is not checked, so "-5" gives -5 and is left for the put to refuse.
std::optional<std::int64_t> GumpIdOfText(const std::string& text) {
  const bool hex = text.starts_with("0x") || text.starts_with("0X");
  const char* first = text.data() + (hex ? 2 : 0);
  const char* last = text.data() + text.size();
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(first, last, value, hex ? 16 : 10);
  // The empty case is tested first, which keeps *first from reading past the text for "" or "0x".
  // from_chars accepts a minus sign itself, so "0x-5" has to be refused separately.
  if (first == last || error != std::errc() || end != last || (hex && *first == '-')) {
    return std::nullopt;
  }
  return value;
}

std::optional<PutOptions> ParsePutOptions(const CommandArgs& args, std::string& error) {
  PutOptions options;
  std::set<std::string> seen;
  const auto apply = [&](const std::string& name, const std::string& value) -> std::string {
    if (name == "--client") {
      options.client = AbsolutePath(value);
    } else if (name == "--external") {
      options.external = AbsolutePath(value);
    } else {
      // The render options report a bad value through the returned text; the two folders above
      // take any value.
      return ApplyRenderOption(name, value, options.render);
    }
    return "";
  };
  if (!ScanArguments(args, kOptions, apply, options.files, seen, error)) return std::nullopt;
  const RenderOptions& render = options.render;
  // GumpDestination dereferences client when external is absent, so one of them must be set. With
  // both given, external wins and the client is not opened.
  if (!options.client && !options.external) {
    error = "expects --client DIR or --external DIR";
  } else if (render.hue_number.has_value() != render.hues_file.has_value()) {
    error = "--hues and --hue go together";
  } else if (render.hue_number && render.draw_mode == TDrawMode::dmTransparent) {
    error = "--mode transparent unticks \"Partial hue\", so it cannot go with --hue";
  }
  if (!error.empty()) return std::nullopt;
  // Left until the checks have passed; until then the path is as it was typed.
  if (render.hues_file) options.render.hues_file = AbsolutePath(*render.hues_file);
  return options;
}

}  // namespace tarvelin

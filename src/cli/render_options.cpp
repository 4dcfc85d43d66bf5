// SPDX-License-Identifier: MIT
#include "cli/render_options.h"

#include <set>

#include "cli/argument_scan.h"
#include "files/stored_body_images.h"
#include "cli/hue_option.h"
#include "cli/integer_argument.h"
#include "cli/message_paths.h"
#include "cli/picture_output.h"
#include "preview/client_bodies.h"

namespace tarvelin {

// Turns render's arguments into a checked RenderOptions in three layers. ApplyRenderOption
// converts the value of one option, ParseRenderSettings scans all arguments with it and then tests
// how the options combine, and ParseRenderOptions adds the demands on the two file names. The
// combinations are tested only after the scan, so the order of options on the command line does
// not matter. A failure travels as text: an empty string means that the step went well.
const char* const kRenderUsage =
    "Usage: tarvelin-cli render ITEM_FILE OUT_FILE [options]\n"
    "Loads ITEM_FILE as the window loads an item, sets the options in the order below,\n"
    "and writes OUT_FILE as the window's export does: a 260 x 237 32-bit BMP of the\n"
    "item as placed and drawn, over black; a PNG (RGB) when OUT_FILE ends in .png.\n"
    "  --hues HUES_FILE --hue N  tick \"Partial hue\" with hue N (kept within 0..2999)\n"
    "  --offset X,Y              the item's top-left corner, Y downwards, each within\n"
    "                            -300..300 (default 0,0)\n"
    "  --opacity M               set the opacity slider to opacity M, 0..255 (default\n"
    "                            255); the export draws at full opacity, as the\n"
    "                            window's does, so M shows only with --preview\n"
    "  --mode blend|transparent  the draw mode (default blend); transparent draws the\n"
    "                            file as read, without key-out, and unticks\n"
    "                            \"Partial hue\", so it cannot go with --hue\n"
    "  --preview [--body B]      write instead the 452 x 294 preview over body B\n"
    "                            (0 man, 1 woman, 2 elf, 3 elf woman; default 0)\n"
    "  --client DIR              with --preview: the bodies are the body gumps of the\n"
    "                            client's art files in DIR, and --body 4 and 5 are\n"
    "                            the gargoyle man and woman; a body whose gump DIR\n"
    "                            lacks is an error\n"
    "  --skin-hue N              with --client: draw the body under skin hue N as the\n"
    "                            game does (a partial hue; 0 is none, the default),\n"
    "                            from HUES_FILE, else from the hues.mul in DIR\n"
    "  --alpha                   draw the export over transparent instead of black\n"
    "                            and keep alpha: an RGBA PNG, so OUT_FILE ends in .png\n"
    "  --game-view [--full-hue]  draw the item as the game will draw it (\"Jako ve\n"
    "                            hře\"): 15-bit colour, the word 0 transparent, the hue\n"
    "                            by the game's partial rule, or with --full-hue over\n"
    "                            every pixel (\"Celý odstín\"); over black, or over\n"
    "                            the body with --preview\n";

namespace {

// The bound holds for both coordinates and both signs. The usage text and the --offset message
// spell 300 out, so they change together with it.
constexpr int kMaxOffset = 300;

// True marks an option that takes a value, false a plain switch. A name added here also needs a
// branch in ApplyRenderOption, which returns "" for a name it does not know, so the option would
// be accepted without effect.
constexpr CommandOption kOptions[] = {
    {"--hues", true},   {"--hue", true},      {"--offset", true},     {"--opacity", true},
    {"--mode", true},   {"--body", true},     {"--preview", false},   {"--alpha", false},
    {"--client", true}, {"--skin-hue", true}, {"--game-view", false}, {"--full-hue", false},
};

// Splits at the first comma, so "12,-5" gives x 12 and y -5. Both halves are parsed before either
// is stored, so a bad value leaves options as they were.
bool ParseOffset(const std::string& text, RenderOptions& options) {
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos) return false;
  const std::optional<int> x = IntegerArgument(text.substr(0, comma), -kMaxOffset, kMaxOffset);
  const std::optional<int> y = IntegerArgument(text.substr(comma + 1), -kMaxOffset, kMaxOffset);
  if (!x || !y) return false;
  options.offset_x = *x;
  options.offset_y = *y;
  return true;
}

}  // namespace

// Judges one value by itself and never its fit with other options, since those may still follow on
// the command line; the caller tests that after its scan. The sheet command sends its shared
// options through here too, so a changed range or message shows in both commands.
std::string ApplyRenderOption(const std::string& name, const std::string& value,
                              RenderOptions& options) {
  if (name == "--preview") {
    options.preview = true;
  } else if (name == "--alpha") {
    options.alpha = true;
  } else if (name == "--game-view") {
    options.game_view = true;
  } else if (name == "--full-hue") {
    options.full_hue = true;
  } else if (name == "--hues") {
    options.hues_file = value;
  } else if (name == "--hue") {
    // Unlike --opacity or --skin-hue, no range is tested here: only a text that HueNumberOfText
    // gives no number for is refused.
    options.hue_number = HueNumberOfText(value);
    if (!options.hue_number) return "--hue takes an integer, not \"" + value + "\"";
  } else if (name == "--offset") {
    if (!ParseOffset(value, options)) {
      return "--offset takes X,Y with each within -300..300, not \"" + value + "\"";
    }
  } else if (name == "--opacity") {
    const std::optional<int> opacity = IntegerArgument(value, 0, 255);
    if (!opacity) return "--opacity takes an integer within 0..255, not \"" + value + "\"";
    options.opacity = *opacity;
  } else if (name == "--mode") {
    if (value == "blend") {
      options.draw_mode = TDrawMode::dmBlend;
    } else if (value == "transparent") {
      options.draw_mode = TDrawMode::dmTransparent;
    } else {
      return "--mode takes blend or transparent, not \"" + value + "\"";
    }
  } else if (name == "--body") {
    // Takes the client-only bodies as well, because --client may come later in the arguments.
    // ParseRenderSettings refuses them once it knows that no client folder was given.
    const std::optional<int> body = IntegerArgument(value, 0, kClientBodyCount - 1);
    if (!body) return "--body takes 0, 1, 2, 3, 4 or 5, not \"" + value + "\"";
    options.body = *body;
  } else if (name == "--client") {
    options.client = value;
  } else if (name == "--skin-hue") {
    const std::optional<int> hue = IntegerArgument(value, 0, kMaxSkinHue);
    if (!hue) return "--skin-hue takes an integer within 0..16383, not \"" + value + "\"";
    options.skin_hue = *hue;
  }
  return "";
}

// Runs in three steps: scan, test the combinations, make the paths absolute. The loose arguments
// are collected in files but not counted, which is left to the caller.
std::optional<RenderOptions> ParseRenderSettings(const CommandArgs& args,
                                                 std::vector<std::string>& files,
                                                 std::string& error) {
  RenderOptions options;
  // Holds the names that were given, for cases where the value cannot tell: "--body 0" leaves the
  // same body as no --body at all, yet without --preview only the first is an error.
  std::set<std::string> seen;
  const auto apply = [&](const std::string& name, const std::string& value) {
    return ApplyRenderOption(name, value, options);
  };
  if (!ScanArguments(args, kOptions, apply, files, seen, error)) return std::nullopt;
  // The tests form one chain, so a single conflict is reported, the first in this order. With
  // --hue 5 and --mode transparent but no --hues, the message is the one about --hues.
  if (options.hue_number && !options.hues_file) {
    error = "--hues and --hue go together";
  } else if (options.hues_file && !options.hue_number && !seen.contains("--skin-hue")) {
    // The test asks whether --skin-hue was given, not for its value, so --hues with "--skin-hue 0"
    // passes.
    error = "--hues gives the hues of --hue or --skin-hue";
  } else if (options.hue_number && options.draw_mode == TDrawMode::dmTransparent) {
    error = "--mode transparent unticks \"Partial hue\", so it cannot go with --hue";
  } else if (seen.contains("--body") && !options.preview) {
    error = "--body chooses the body of --preview; the export shows no body";
  } else if (options.client && !options.preview) {
    error = "--client gives the bodies of --preview; the export shows no body";
  } else if (seen.contains("--skin-hue") && !options.client) {
    // LoadHueTable dereferences client when a skin hue comes without a hue file, and relies on
    // this test. With the branch before it, --skin-hue also requires --preview.
    error = "--skin-hue hues the bodies of --client";
  } else if (options.body >= kBodyImageCount && !options.client) {
    // "--preview --body 4" passes the range test of ApplyRenderOption and stops here, as the
    // built-in bodies end at kBodyImageCount - 1.
    error = "--body 4 and 5 are the gargoyles of --client";
  } else if (options.alpha && options.preview) {
    error = "--alpha draws the export over transparent; the preview is drawn over a body";
  } else if (options.alpha && options.game_view) {
    error = "--alpha draws the window's export over transparent, not the game view";
  } else if (options.full_hue && !options.game_view) {
    error = "--full-hue is the hue rule of --game-view";
  } else if (options.full_hue && !options.hue_number) {
    // Testing the hue number is enough: the first test of the chain has already refused a number
    // without a hue file.
    error = "--full-hue needs a hue: give --hues and --hue";
  }
  // The chain reports only through error, and nothing in this function clears it first, so callers
  // hand it in empty.
  if (!error.empty()) return std::nullopt;
  if (options.hues_file) options.hues_file = AbsolutePath(*options.hues_file);
  if (options.client) options.client = AbsolutePath(*options.client);
  return options;
}

std::optional<RenderOptions> ParseRenderOptions(const CommandArgs& args, std::string& error) {
  std::vector<std::string> files;
  std::optional<RenderOptions> options = ParseRenderSettings(args, files, error);
  if (!options) return std::nullopt;
  // The count is tested first because the next branch reads files[1], which exists only when two
  // names were given.
  if (files.size() != 2) {
    error = "expects ITEM_FILE and OUT_FILE";
  } else if (options->alpha && FormatOfFileName(files[1]) != PictureFormat::kPng) {
    error = "--alpha writes an RGBA PNG, so OUT_FILE must end in .png";
  }
  if (!error.empty()) return std::nullopt;
  options->item_file = AbsolutePath(files[0]);
  options->out_file = AbsolutePath(files[1]);
  return options;
}

}  // namespace tarvelin

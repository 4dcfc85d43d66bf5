// SPDX-License-Identifier: MIT
#include <charconv>
#include <optional>
#include <ostream>
#include <string>

#include "base/error.h"
#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/hue_file.h"
#include "cli/message_paths.h"
#include "cli/picture_output.h"
#include "cli/read_files.h"
#include "colour/hue_table.h"
#include "gumps/decode/gump_art.h"
#include "image/game_hue.h"

namespace tarvelin {

namespace {

// Parses the arguments into GumpOptions, refuses an output that would overwrite a file the command
// reads, loads the hue if one is asked for, and writes the gump as a BMP. The parser checks
// everything that can be judged from the text alone, so the later steps dereference its optional
// values freely. Whether the hue exists is known only once the hue file is read, so LoadGameHue
// checks that.
constexpr const char* kGumpUsage =
    "Usage: tarvelin-cli gump --client DIR ID OUT_FILE [--hues HUES_FILE --hue N [--full]]\n"
    "Reads gump ID from the client's art files in DIR and writes it as a 32-bit BMP, as\n"
    "the game draws it: transparent where the art is, opaque elsewhere.\n"
    "  --hues HUES_FILE --hue N  apply hue N (0 is none) as a partial hue: grey pixels\n"
    "                            take the hue's shades\n"
    "  --full                    apply it as a full hue: every pixel takes a shade\n";

// The parsed command line, with paths made absolute. hues_file and hue are either both set or both
// unset, and full is true only with a hue.
struct GumpOptions {
  std::string client;
  std::int32_t id = 0;
  std::string out_file;
  std::optional<std::string> hues_file;
  std::optional<std::int32_t> hue;
  bool full = false;
};

// A decimal integer of 0 or more that fits 32 bits.
std::optional<std::int32_t> Count(const std::string& text) {
  std::int32_t value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be used up, so "12x" fails on end, "2147483648" on the range error and
  // "-5" on the sign. An empty text is an error as well.
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

// The options args spell, or nothing with error set to the reason.
std::optional<GumpOptions> ParseGumpOptions(const CommandArgs& args, std::string& error) {
  GumpOptions options;
  std::optional<std::string> client, hue;
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Points at the slot the argument's value belongs in, or is null when the argument takes none.
    // A slot already filled shows that the option is repeated.
    std::optional<std::string>* value = arg == "--client" ? &client
                                        : arg == "--hues" ? &options.hues_file
                                        : arg == "--hue"  ? &hue
                                                          : nullptr;
    if (arg == "--full") {
      if (options.full) error = "--full is given twice";
      options.full = true;
    } else if (value) {
      if (value->has_value()) error = arg + " is given twice";
      if (i + 1 == args.size()) error = arg + " needs a value";
      // Returns before the next line, which would otherwise read past the last argument.
      if (!error.empty()) return std::nullopt;
      *value = args[++i];
    } else if (arg.starts_with("--")) {
      error = "unknown option \"" + arg + "\"";
    } else {
      positional.push_back(arg);
    }
    if (!error.empty()) return std::nullopt;
  }
  // The order matters: the count of positionals is settled before positional[0] is read, and the
  // pairing of --hues with --hue before the hue's own text is judged. Only the first reason that
  // applies is reported.
  if (!client || positional.size() != 2) {
    error = "expects --client DIR, ID and OUT_FILE";
  } else if (!Count(positional[0])) {
    error = "ID takes an integer of 0 or more, not \"" + positional[0] + "\"";
  } else if (options.hues_file.has_value() != hue.has_value()) {
    error = "--hues and --hue go together";
  } else if (hue && !Count(*hue)) {
    error = "--hue takes an integer of 0 or more, not \"" + *hue + "\"";
  } else if (options.full && !hue) {
    error = "--full applies the hue of --hue";
  }
  if (!error.empty()) return std::nullopt;
  options.client = AbsolutePath(*client);
  // Cannot be empty, as the same text passed Count above.
  options.id = *Count(positional[0]);
  options.out_file = AbsolutePath(positional[1]);
  if (options.hues_file) options.hues_file = AbsolutePath(*options.hues_file);
  if (hue) options.hue = Count(*hue);
  return options;
}

GameHue LoadGameHue(const std::string& hues_file, std::int32_t n, bool full) {
  const HueTable table = LoadAskedHueFile(hues_file);
  // Hue numbers start at 1, so n equal to the count is still valid: with 3000 hues, 3000 passes
  // and 3001 throws.
  if (n > table.HueCount()) {
    throw Error("The hue file \"" + hues_file + "\" has no hue " + std::to_string(n) +
                "; it holds " + std::to_string(table.HueCount()) + " hues");
  }
  return MakeGameHue(table, n, full ? GameHueRule::kFull : GameHueRule::kPartial);
}

}  // namespace

int GumpCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  const auto parsed = ParseCommandArgs(args, "gump", kGumpUsage, ParseGumpOptions, out, err);
  const GumpOptions* options = std::get_if<GumpOptions>(&parsed);
  if (options == nullptr) return std::get<int>(parsed);
  // Collects the files the command reads, so that the refusal comes before the art is opened or
  // the output touched.
  std::vector<std::string> read = ClientFilesIn(options->client);
  if (options->hues_file) read.push_back(*options->hues_file);
  RefuseWritingOverReadFiles(options->out_file, read, "gump");
  std::optional<GameHue> hue;
  // Hue 0 is the game's "no hue": the art keeps its colours.
  if (options->hue && *options->hue != 0) {
    hue = LoadGameHue(*options->hues_file, *options->hue, options->full);
  }
  const GumpArt art = GumpArt::OpenFolder(options->client);
  // The pointer refers to the local hue, which outlives the call; null stands for no hue, both
  // when --hue is absent and when it is 0.
  WritePicture(art.ReadGump(options->id, hue ? &*hue : nullptr), options->out_file,
               PictureFormat::kBmp, false);
  return 0;
}

}  // namespace tarvelin

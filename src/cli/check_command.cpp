// SPDX-License-Identifier: MIT
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>

#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/hue_file.h"
#include "cli/hue_option.h"
#include "cli/message_paths.h"
#include "colour/hue_table.h"
#include "files/item_reader.h"
#include "preview/game_check.h"

namespace tarvelin {

namespace {

// Compares an item as the preview shows it with what the game will draw, and prints the
// differences. The parsed options lead to the loaded image, which CheckGameView examines with or
// without a hue, and PrintCheck writes the resulting GameCheck as tagged lines. Clean() decides
// both the "no findings" text and the exit status, so the two agree.
constexpr const char* kCheckUsage =
    "Usage: tarvelin-cli check ITEM_FILE [--hues HUES_FILE --hue N]\n"
    "Loads ITEM_FILE as the window loads an item and reports, one line per finding,\n"
    "what the game will draw differently from the preview: it keeps five bits of\n"
    "each channel of the exported picture, leaves out the word 0 and hues what is\n"
    "grey on five bits.\n"
    "  --hues HUES_FILE --hue N  compare with the preview with \"Partial hue\" ticked\n"
    "                            and hue N (kept within 0..2999)\n"
    "Exit status: 0 when nothing was found, 3 when there are findings, 1 when a file\n"
    "cannot be read, 2 for a usage error.\n";

// Kept apart from 1 and 2, which the usage text gives to unreadable files and usage errors, so
// that a script can tell findings from failures.
constexpr int kFindingsStatus = 3;

// Once parsed, hues_file and hue_number are either both set or both empty. CheckCommand relies on
// this when it tests hue_number alone and then reads hues_file.
struct CheckOptions {
  std::string item_file;
  std::optional<std::string> hues_file;
  std::optional<std::int32_t> hue_number;
};

// The options that args spell, or nothing with error set to a one-line reason.
std::optional<CheckOptions> ParseCheckOptions(const CommandArgs& args, std::string& error) {
  CheckOptions options;
  std::optional<std::string> item_file;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!arg.starts_with("--")) {
      if (item_file) {
        error = "expects one ITEM_FILE";
        return std::nullopt;
      }
      item_file = arg;
      continue;
    }
    if (arg != "--hues" && arg != "--hue") {
      error = "unknown option \"" + arg + "\"";
      return std::nullopt;
    }
    // The optionals themselves record which options have been seen, so a repeat shows as a value
    // already set.
    if ((arg == "--hues" && options.hues_file) || (arg == "--hue" && options.hue_number)) {
      error = arg + " is given twice";
      return std::nullopt;
    }
    if (i + 1 == args.size()) {
      error = arg + " needs a value";
      return std::nullopt;
    }
    // Stepping over the value here keeps it from being taken for the item file: the "-5" of "--hue
    // -5" goes to HueNumberOfText.
    const std::string& value = args[++i];
    if (arg == "--hues") {
      options.hues_file = value;
    } else {
      options.hue_number = HueNumberOfText(value);
      if (!options.hue_number) {
        error = "--hue takes an integer, not \"" + value + "\"";
        return std::nullopt;
      }
    }
  }
  if (!item_file) {
    error = "expects ITEM_FILE";
  } else if (options.hues_file.has_value() != options.hue_number.has_value()) {
    // True when exactly one of the two was given.
    error = "--hues and --hue go together";
  }
  if (!error.empty()) return std::nullopt;
  options.item_file = AbsolutePath(*item_file);
  if (options.hues_file) options.hues_file = AbsolutePath(*options.hues_file);
  return options;
}

// Only 1 takes the singular: "1 pixel", but "0 pixels".
std::string Counted(std::int64_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string Point(const PixelPoint& p) {
  // Two 32-bit integers take at most 11 characters each; with brackets, comma, space and the
  // closing NUL that makes 27.
  char text[32];
  std::snprintf(text, sizeof text, "(%d, %d)", p.x, p.y);
  return text;
}

// Starts with its own comma so that it can follow a sentence, as in ", e.g. at (3, 4), (5, 6)". An
// empty list would leave the phrase hanging.
std::string Examples(const GameFinding& finding) {
  std::string text = ", e.g. at ";
  for (std::size_t i = 0; i < finding.examples.size(); ++i) {
    if (i != 0) text += ", ";
    text += Point(finding.examples[i]);
  }
  return text;
}

// A count of 0 prints nothing, so callers can pass every kind of finding without testing it first.
void PrintFinding(std::ostream& out, const char* tag, const GameFinding& finding,
                  const std::string& what) {
  if (finding.count != 0) out << tag << ": " << what << Examples(finding) << "\n";
}

void PrintCheck(std::ostream& out, const GameCheck& check) {
  if (check.Clean()) {
    out << "no findings: the game will draw the item as the preview shows it\n";
    return;
  }
  // Printed in addition to the lines below, not in their place.
  if (check.entirely_transparent) out << "empty: the item is entirely transparent after key-out\n";
  PrintFinding(out, "vanishes", check.vanishing,
               Counted(check.vanishing.count, "pixel", "pixels") +
                   " shown in the preview but transparent in the game (the colour over black "
                   "reduces to the word 0)");
  PrintFinding(out, "five-bit-grey", check.grey_on_five_bits,
               Counted(check.grey_on_five_bits.count, "pixel", "pixels") +
                   " grey on five bits but not on eight: recoloured by the game's partial hue, "
                   "not by the preview's");
  PrintFinding(out, "hued-only-in-preview", check.hued_only_in_preview,
               Counted(check.hued_only_in_preview.count, "grey pixel", "grey pixels") +
                   " hued in the preview but not drawn by the game (keyed out, of alpha 0 or too "
                   "faint)");
  // Written out here because each example is a pair of points, which PrintFinding cannot show.
  if (check.merged_colours.count != 0) {
    out << "merged-colours: different 8-bit colours reduce to one 15-bit word in "
        << Counted(check.merged_colours.count, "group", "groups") << ", e.g. ";
    // Both lists are read with the same index, so merged_with needs an entry for each example:
    // "(1, 2) with (3, 4)".
    for (std::size_t i = 0; i < check.merged_colours.examples.size(); ++i) {
      out << (i == 0 ? "" : ", ") << Point(check.merged_colours.examples[i]) << " with "
          << Point(check.merged_with[i]);
    }
    out << "\n";
  }
  PrintFinding(out, "outside-frame", check.outside_frame,
               Counted(check.outside_frame.count, "pixel", "pixels") +
                   " that the game would draw outside the 260 x 237 frame, lost in the export "
                   "at offset 0, 0");
}

}  // namespace

int CheckCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  const auto parsed = ParseCommandArgs(args, "check", kCheckUsage, ParseCheckOptions, out, err);
  const CheckOptions* options = std::get_if<CheckOptions>(&parsed);
  if (options == nullptr) return std::get<int>(parsed);
  TBitmap32 loaded;
  ReadItemImage(options->item_file, loaded);
  GameCheck check;
  if (options->hue_number) {
    const HueTable table = LoadAskedHueFile(*options->hues_file);
    const PartialHue hue{table, *options->hue_number};
    check = CheckGameView(loaded, &hue);
  } else {
    // A null hue asks for the comparison without any hue applied.
    check = CheckGameView(loaded, nullptr);
  }
  PrintCheck(out, check);
  return check.Clean() ? 0 : kFindingsStatus;
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "cli/cli.h"

#include <new>
#include <ostream>

#include "base/error.h"
#include "cli/commands.h"
#include "cli/message_paths.h"

namespace tarvelin {

namespace {

// Dispatches the command line: the first argument is looked up in a table of functions, and the
// function found gets the remaining arguments and both streams. Its return value becomes the exit
// status unchanged, while an Error or a failed allocation that escapes it becomes a message on err
// and status 1. The usage text goes to out with status 0 when it is asked for, and to err with
// status 2 when the command is absent or unknown.
constexpr const char* kUsage =
    "Usage: tarvelin-cli COMMAND ARGS...\n"
    "\n"
    "Commands:\n"
    "  shades HUES_FILE N          print the 32 shades of hue N\n"
    "  hues HUES_FILE [--filter TEXT]\n"
    "                              list the hues as \"number name\" lines: a number\n"
    "                              keeps the hues whose number starts with it, a text\n"
    "                              those whose name holds it (any case)\n"
    "  decode ITEM_FILE OUT_FILE   read an item image and write it as a 32-bit BMP\n"
    "  render ITEM_FILE OUT_FILE [--hues HUES_FILE --hue N] [--offset X,Y]\n"
    "         [--opacity M] [--mode blend|transparent]\n"
    "         [--preview [--body 0..5] [--client DIR [--skin-hue N]]]\n"
    "                              write the export (or the preview) of the placed\n"
    "                              item, as the window would; render --help tells more\n"
    "  check ITEM_FILE [--hues HUES_FILE --hue N]\n"
    "                              report what the game will draw differently from the\n"
    "                              preview; exit status 3 when there are findings;\n"
    "                              check --help tells more\n"
    "  gump --client DIR ID OUT_FILE [--hues HUES_FILE --hue N [--full]]\n"
    "                              write gump ID of the client's art files in DIR as a\n"
    "                              32-bit BMP, hued as the game does; gump --help tells more\n"
    "  batch ITEM_OR_FOLDER... --out DIR [--format bmp|png] [--jobs N] [--recursive]\n"
    "        [render options]      render many items at once; batch --help tells more\n"
    "  dress ITEM_FILE OUT_FILE --client DIR [--body 0..5] [--skin-hue N]\n"
    "        [--layer L | --as TILE] [--wear TILE[:HUE],...] [--outfit FILE]\n"
    "        [render options]      the preview of the item among the client's clothes,\n"
    "                              in the game's layer order; dress --help tells more\n"
    "  wearables --client DIR [--layer L] [--filter TEXT]\n"
    "                              list the client's wearables as \"tile-id layer\n"
    "                              animation name\" lines\n"
    "  item-check --client DIR TILE\n"
    "                              the gump each body draws for tile TILE, and why;\n"
    "                              exit status 3 when there are warnings\n"
    "  put-gump --client DIR ID ITEM [--external DIR] [render options]\n"
    "                              put the item's export into the client's gump art\n"
    "                              as gump ID, in place, after a backup; put-gump\n"
    "                              --help tells more\n"
    "  put-gumps --client DIR FOLDER [--external DIR]\n"
    "                              put every picture of FOLDER named by a gump id\n"
    "  compact --client DIR        rewrite the client's gump art without unused space\n"
    "  sheet ITEM_FILE OUT.png --hues HUES_FILE --hue-list 1,33,100-120\n"
    "        [--body 0..3] [--columns C]\n"
    "                              one tile of the item per hue, each labelled\n"
    "  hue-sheet HUES_FILE OUT.png [--from N] [--to M]\n"
    "                              the hues' shades, one row per hue\n"
    "  --help                      show this text\n";

// One row of the dispatch table: the word typed as the first argument and the function it runs.
// The pointer's signature has to stay that of the declarations in commands.h.
struct Command {
  const char* name;
  int (*run)(const CommandArgs&, std::ostream&, std::ostream&);
};

// Searched from the top with an exact, case-sensitive comparison, so a name must be unique to be
// reached. Nothing ties the table to kUsage: a new command needs a row here and its own lines
// there.
constexpr Command kCommands[] = {
    {"shades", ShadesCommand},    {"hues", HuesCommand},           {"decode", DecodeCommand},
    {"render", RenderCommand},    {"check", CheckCommand},         {"gump", GumpCommand},
    {"batch", BatchCommand},      {"sheet", SheetCommand},         {"hue-sheet", HueSheetCommand},
    {"dress", DressCommand},      {"wearables", WearablesCommand}, {"item-check", ItemCheckCommand},
    {"put-gump", PutGumpCommand}, {"put-gumps", PutGumpsCommand},  {"compact", CompactCommand},
};

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Has to come first, since everything below reads args[0].
  if (args.empty()) {
    err << kUsage;
    return 2;
  }
  // The help words count only in first place. In "render --help" args[0] is "render", so the
  // command itself receives --help and answers it.
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    out << kUsage;
    return 0;
  }
  for (const Command& command : kCommands) {
    // args[0] is a std::string, so this compares the text and not the pointers.
    if (args[0] != command.name) continue;
    try {
      // For "hues a.mul --filter red" the command receives the three arguments after "hues"; a
      // command typed alone receives an empty list.
      return command.run(CommandArgs(args.begin() + 1, args.end()), out, err);
    } catch (const Error& error) {
      err << TerminalText(FormatErrorMessage(error.what())) << "\n";
      // Status 1 marks a command that failed at its work; 2 is kept for arguments that make no
      // sense.
      return 1;
    } catch (const std::bad_alloc&) {
      // The text of what() for a failed allocation is up to the standard library, so the program's
      // own message is printed instead.
      err << FormatErrorMessage(kNotEnoughMemory) << "\n";
      return 1;
    }
  }
  // Reached only when no row matched, as a matching row returns from inside the loop.
  err << "tarvelin-cli: unknown command \"" << TerminalText(args[0]) << "\"\n\n" << kUsage;
  return 2;
}

}  // namespace tarvelin

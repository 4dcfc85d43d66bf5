// SPDX-License-Identifier: MIT
#include <cstdio>
#include <ostream>

#include "cli/commands.h"
#include "cli/hue_file.h"
#include "cli/message_paths.h"
#include "colour/colour_word.h"
#include "colour/hue_table.h"
#include "image/hue_number.h"

namespace tarvelin {

namespace {

// Prints the 32 shades of one hue as text, a line for each with its index, its 15-bit word and its
// opaque 32-bit colour, once the arguments have passed their check.
bool IsInteger(const std::string& text) { return text == "0" || IntegerValueOf(text) != 0; }

}  // namespace

int ShadesCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 2 || !IsInteger(args[1])) {
    err << "Usage: tarvelin-cli shades HUES_FILE N   (N an integer)\n";
    return 2;
  }
  const std::string hues_file = AbsolutePath(args[0]);
  const HueTable table = LoadAskedHueFile(hues_file);
  const std::int32_t n = IntegerValueOf(args[1]);
  for (int i = 0; i < 32; ++i) {
    // A hue number the table has no entry for still prints 32 lines, each with word 0x0000 and
    // colour 0xff000000.
    const ColorWord15 word = table.HueColor(n, i);
    char line[32];
    std::snprintf(line, sizeof line, "%d 0x%04x 0x%08x\n", i, static_cast<unsigned>(word),
                  static_cast<unsigned>(Color15To32(word)));
    out << line;
  }
  return 0;
}

}  // namespace tarvelin

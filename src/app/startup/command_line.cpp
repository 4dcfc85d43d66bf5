// SPDX-License-Identifier: MIT
#include "app/startup/command_line.h"

#include <QFile>
#include <algorithm>
#include <string>

#include "base/error.h"

namespace tarvelin {

// Reads the arguments in two stages: help and language from the raw argc and argv, the item file
// and surplus names from a QStringList. TakeLanguageArgument cuts out what it reads, so it must
// run before that list is made.
const std::string_view kUsage =
    "Usage: tarvelin [--language cs|en] [ITEM_FILE]\n"
    "\n"
    "Opens the window that shows paperdoll item art over the game's bodies.\n"
    "ITEM_FILE, a BMP or PNG picture, is loaded once the window is up.\n"
    "\n"
    "  --language cs|en   the window in Czech or English for this run; the\n"
    "                     language chosen in its menu stays remembered\n"
    "  -h, --help         print this text and exit\n"
    "\n"
    "Qt's own options (-platform, -style, -display, ...) are taken as well.\n"
    "tarvelin-cli renders, checks and exports items without the window.\n";

bool AsksForHelp(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") return true;
  }
  return false;
}

std::optional<Language> TakeLanguageArgument(int& argc, char** argv) {
  constexpr std::string_view kOption = "--language";
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    int taken = 0;
    std::string_view code;
    // The exact match goes first, so in the next branch the argument is longer than the option and
    // has a character at index 10. "--languages" has an "s" there and is passed over.
    if (argument == kOption) {
      if (i + 1 >= argc) throw Error("tarvelin: --language takes cs or en.");
      taken = 2;
      code = argv[i + 1];
    } else if (argument.starts_with(kOption) && argument[kOption.size()] == '=') {
      taken = 1;
      // For "--language=" the code is empty, which names no language and raises the error below.
      code = argument.substr(kOption.size() + 1);
    } else {
      continue;
    }
    const std::optional<Language> language =
        LanguageOfCode(QString::fromLocal8Bit(code.data(), static_cast<qsizetype>(code.size())));
    if (!language) {
      throw Error("tarvelin: --language takes cs or en, not \"" + std::string(code) + "\".");
    }
    // The copy includes the null pointer at argv[argc], so the shortened list still ends in one.
    // With {tarvelin, --language, en, a.png}, i is 1 and taken 2: a.png and the null move to
    // places 1 and 2, and argc goes from 4 to 2.
    std::copy(argv + i + taken, argv + argc + 1, argv + i);
    argc -= taken;
    return language;
  }
  return std::nullopt;
}

std::optional<std::string> ItemArgument(const QStringList& arguments) {
  if (arguments.size() < 2 || arguments[1].isEmpty()) return std::nullopt;
  return QFile::encodeName(arguments[1]).toStdString();
}

QString IgnoredArgumentsNote(const QStringList& arguments) {
  if (arguments.size() < 3) return {};
  QStringList ignored;
  for (qsizetype i = 2; i < arguments.size(); ++i) ignored << '"' + arguments[i] + '"';
  // The two-argument arg() fills both places in one pass, so a "%2" within the first file's name
  // stays as it is.
  return QString("tarvelin: loading only the first file, \"%1\"; ignoring %2.")
      .arg(arguments[1], ignored.join(", "));
}

}  // namespace tarvelin

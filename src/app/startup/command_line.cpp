// SPDX-License-Identifier: MIT
#include "app/startup/command_line.h"

#include <QFile>

namespace tarvelin {

const std::string_view kUsage =
    "Usage: tarvelin [ITEM_FILE]\n"
    "\n"
    "Opens the window that shows paperdoll item art over the game's bodies.\n"
    "ITEM_FILE, a BMP or PNG picture, is loaded once the window is up.\n"
    "\n"
    "  -h, --help   print this text and exit\n"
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

std::optional<std::string> ItemArgument(const QStringList& arguments) {
  if (arguments.size() < 2 || arguments[1].isEmpty()) return std::nullopt;
  return QFile::encodeName(arguments[1]).toStdString();
}

QString IgnoredArgumentsNote(const QStringList& arguments) {
  if (arguments.size() < 3) return {};
  QStringList ignored;
  for (qsizetype i = 2; i < arguments.size(); ++i) ignored << '"' + arguments[i] + '"';
  return QString("tarvelin: loading only the first file, \"%1\"; ignoring %2.")
      .arg(arguments[1], ignored.join(", "));
}

}  // namespace tarvelin

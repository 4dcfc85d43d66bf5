// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>

#include "app/startup/language.h"

namespace tarvelin {

// What `tarvelin --help` prints.
extern const std::string_view kUsage;

// Whether the program's arguments, as main() gets them, ask for the usage
// text: one of them is "--help" or "-h". Looked for before Qt starts, so that
// the answer needs no display.
bool AsksForHelp(int argc, const char* const* argv);

// The language that the program's arguments, as main() gets them, ask for by
// "--language CODE" or "--language=CODE" (CODE "cs" or "en"), for this run;
// nothing when they ask for none. The option and its code are taken out of
// argc and argv, so that Qt and the item argument never see them. Raises Error
// for any other code or none, leaving the arguments as they are.
std::optional<Language> TakeLanguageArgument(int& argc, char** argv);

// The item file the program's arguments name (the first after the program's
// own name, Qt's options already taken out), as the file functions take it.
std::optional<std::string> ItemArgument(const QStringList& arguments);

// The line for the standard error when the arguments name more than one file:
// only the first is loaded, and the others are named. Empty for one file or none.
QString IgnoredArgumentsNote(const QStringList& arguments);

}  // namespace tarvelin

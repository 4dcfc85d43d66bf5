// SPDX-License-Identifier: MIT
// The window program's arguments: the item to load, the language, the usage text.
#include "app/startup/command_line.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/error.h"

namespace tarvelin {
namespace {

// Only a whole argument counts: "--helpful.bmp" merely begins like the option and is a file name.
// Options meant for Qt may stand before it.
TEST(CommandLineTest, HelpIsAskedByEitherSpellingAnywhere) {
  const struct {
    std::vector<const char*> argv;
    bool help;
  } kCases[] = {
      {{"tarvelin"}, false},
      {{"tarvelin", "--help"}, true},
      {{"tarvelin", "-h"}, true},
      {{"tarvelin", "-platform", "offscreen", "--help"}, true},
      {{"tarvelin", "item.bmp"}, false},
      {{"tarvelin", "--helpful.bmp"}, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.argv.back());
    // These lists have no closing null pointer, so the count alone marks their end.
    EXPECT_EQ(AsksForHelp(static_cast<int>(c.argv.size()), c.argv.data()), c.help);
  }
  // Only the first line is pinned; the text after it may change freely.
  EXPECT_TRUE(kUsage.starts_with("Usage: tarvelin [--language cs|en] [ITEM_FILE]\n"));
}

// The call returns the language and also edits argc and argv in place. From "tarvelin --language
// en item.bmp" it returns English, argc falls from 4 to 2 and argv[2] becomes null.
TEST(CommandLineTest, TheLanguageOptionIsTakenOutWithItsCode) {
  const struct {
    std::vector<std::string> arguments;
    // Empty when the option is absent; not compared in the error cases.
    std::optional<Language> language;
    std::vector<std::string> left;  // or, when error is set, the arguments unchanged
    const char* error;
  } kCases[] = {
      {{"tarvelin", "item.bmp"}, std::nullopt, {"tarvelin", "item.bmp"}, nullptr},
      {{"tarvelin", "--language", "en", "item.bmp"},
       Language::kEnglish,
       {"tarvelin", "item.bmp"},
       nullptr},
      {{"tarvelin", "item.bmp", "--language=cs"},
       Language::kCzech,
       {"tarvelin", "item.bmp"},
       nullptr},
      {{"tarvelin", "--language", "de"},
       std::nullopt,
       {},
       "tarvelin: --language takes cs or en, not \"de\"."},
      {{"tarvelin", "--language="},
       std::nullopt,
       {},
       "tarvelin: --language takes cs or en, not \"\"."},
      {{"tarvelin", "--language"}, std::nullopt, {}, "tarvelin: --language takes cs or en."},
      {{"tarvelin", "--languages.bmp"}, std::nullopt, {"tarvelin", "--languages.bmp"}, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.arguments.back());
    // A copy, because argv needs writable characters and the case is const. The pointers below
    // lead into these strings, so the vector must not change after they are taken.
    std::vector<std::string> strings = c.arguments;
    std::vector<char*> argv;
    for (std::string& s : strings) argv.push_back(s.data());
    // Closes the list with a null, as main receives it; argc is counted from the strings and
    // leaves it out.
    argv.push_back(nullptr);
    int argc = static_cast<int>(strings.size());
    if (c.error != nullptr) {
      try {
        TakeLanguageArgument(argc, argv.data());
        // Reached only if nothing was thrown; it records the failure without throwing.
        ADD_FAILURE() << "no error";
      } catch (const Error& error) {
        EXPECT_STREQ(error.what(), c.error);
      }
      // A refused option leaves the count as it was.
      EXPECT_EQ(argc, static_cast<int>(c.arguments.size()));
      continue;
    }
    EXPECT_EQ(TakeLanguageArgument(argc, argv.data()), c.language);
    EXPECT_EQ(std::vector<std::string>(argv.begin(), argv.begin() + argc), c.left);
    // The closing null has to move up with the arguments that remain.
    EXPECT_EQ(argv[argc], nullptr);
  }
}

// The first entry is the program's name and is skipped. An empty argument gives no item, and the
// note stays empty unless a second file follows.
TEST(CommandLineTest, TheFirstFileIsTheItemAndTheOthersAreNamedAsIgnored) {
  const struct {
    QStringList arguments;
    std::optional<std::string> item;
    QString note;
  } kCases[] = {
      {{"tarvelin"}, std::nullopt, ""},
      {{"tarvelin", ""}, std::nullopt, ""},
      {{"tarvelin", "dir/žluť.png"}, "dir/žluť.png", ""},
      {{"tarvelin", "a.bmp", "b.bmp"},
       "a.bmp",
       "tarvelin: loading only the first file, \"a.bmp\"; ignoring \"b.bmp\"."},
      {{"tarvelin", "a.bmp", "b.bmp", "c d.png"},
       "a.bmp",
       "tarvelin: loading only the first file, \"a.bmp\"; ignoring \"b.bmp\", \"c d.png\"."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    EXPECT_EQ(ItemArgument(c.arguments), c.item);
    EXPECT_EQ(IgnoredArgumentsNote(c.arguments).toStdString(), c.note.toStdString());
  }
}

}  // namespace
}  // namespace tarvelin

// SPDX-License-Identifier: MIT
// The window program's arguments: the item to load, the usage text.
#include "app/startup/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvelin {
namespace {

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
    EXPECT_EQ(AsksForHelp(static_cast<int>(c.argv.size()), c.argv.data()), c.help);
  }
  EXPECT_TRUE(kUsage.starts_with("Usage: tarvelin [ITEM_FILE]\n"));
}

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

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <sstream>

#include "support/cli_run.h"
#include "support/hue_fixture.h"

namespace tarvelin {
namespace {

using testing::CliRun;
using testing::RunCliWith;

// Runs the shades command through RunCliWith on hue files written to a temporary folder and checks
// its exit status and text. The fixture file stores at byte offset o the word o / 2, so an
// expected shade follows from its place in the file. Status 0 covers hues that have no entry, 1 a
// file that can't be read, and 2 wrong arguments.
TEST(ShadesCommandTest, PrintsThe32ShadesOfTheHue) {
  testing::TempDir dir;
  testing::WriteFile(dir.File("hues.mul"), testing::OffsetWordHueFile(265500));
  const CliRun run = RunCliWith({"shades", dir.File("hues.mul"), "9"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::istringstream lines(run.out);
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) ++count;
  EXPECT_EQ(count, 32);
  // Hue 9 is entry 0 of block 1: shade 0 is the word at byte 712, i.e. 356 = 0x0164,
  // whose channels are red 0, green 11 * 8, blue 4 * 8.
  EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "0 0x0164 0xff005820");
  // Shade 31 is the word at byte 712 + 62 = 774, i.e. 387 = 0x0183: green 12 * 8 = 0x60, blue 3 *
  // 8 = 0x18. The newlines on both sides pin the whole line.
  EXPECT_NE(run.out.find("\n31 0x0183 0xff006018\n"), std::string::npos);
}

TEST(ShadesCommandTest, HueWithoutEntryPrintsZeroWords) {
  testing::TempDir dir;
  testing::WriteFile(dir.File("hues.mul"), testing::OffsetWordHueFile(1000));
  // 0 and -3 lie below the first hue. 1000 bytes hold one whole block, hues 1..8, so 9 is the
  // first hue past the end.
  for (const char* n : {"0", "-3", "9"}) {
    const CliRun run = RunCliWith({"shades", dir.File("hues.mul"), n});
    ASSERT_EQ(run.status, 0) << n;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "0 0x0000 0xff000000") << n;
  }
}

TEST(ShadesCommandTest, MissingOrUnreadableFileFailsWithItsError) {
  testing::TempDir dir;
  const CliRun missing = RunCliWith({"shades", dir.File("none.mul"), "1"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err,
            "Cannot open file \"" + dir.File("none.mul") + "\". No such file or directory.\n");
  EXPECT_EQ(missing.out, "");
  const CliRun folder = RunCliWith({"shades", dir.path().string(), "1"});
  EXPECT_EQ(folder.status, 1);
  EXPECT_NE(folder.err.find("Is a directory"), std::string::npos);
}

TEST(ShadesCommandTest, BadArgumentsAreUsageErrors) {
  // No arguments, no number, a number with a trailing letter, and one argument too many.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"shades"},
                                               {"shades", "x"},
                                               {"shades", "x", "1a"},
                                               {"shades", "x", "1", "2"}}) {
    EXPECT_EQ(RunCliWith(args).status, 2);
  }
  EXPECT_EQ(RunCliWith({"bogus"}).status, 2);
  const CliRun help = RunCliWith({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("shades HUES_FILE N"), std::string::npos);
}

}  // namespace
}  // namespace tarvelin

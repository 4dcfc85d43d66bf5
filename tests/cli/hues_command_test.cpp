// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/cli_run.h"
#include "support/hue_fixture.h"

namespace tarvelin {
namespace {

using testing::CliRun;
using testing::RunCliWith;

// Runs the hues command against a made hue file and checks its listing, its filter and its
// refusals by exact output and exit status. Before each test the fixture writes a zero-filled file
// and names three hues in it, so a test knows which lines carry a name and which only a number.
// Success gives status 0 even when nothing matches, an unusable file gives 1 and bad arguments
// give 2. The member path_ is built from dir_, so dir_ has to stay declared first.
class HuesCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // 376 blocks: hues 1..3008.
    std::vector<std::uint8_t> file(376 * 708);
    testing::SetHueName(file, 3, "Dark Red");
    // Byte 0xE9 is e-acute in Latin-1 but no UTF-8 by itself; the listing is expected to print it
    // as "?".
    testing::SetHueName(file, 30, "Caf\xe9");
    // Hue 3005 lies in the last of the 376 blocks, since (3005 - 1) / 8 = 375 counting from 0.
    testing::SetHueName(file, 3005, "deep red");
    testing::WriteFile(path_, file);
  }

  testing::TempDir dir_;
  const std::string path_ = dir_.File("hues.mul");
};

// The filter ignores case and matches part of a name or of a number: "300" admits 300 and 3000 to
// 3008, ten lines, the file ending there. A hue without a name prints its number with no trailing
// space.
TEST_F(HuesCommandTest, ListsTheHuesTheFilterAdmitsAsNumberAndName) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  const Case cases[] = {
      {{"hues", path_, "--filter", "RED"}, "3 Dark Red\n3005 deep red\n"},
      {{"hues", "--filter", "300", path_},
       "300\n3000\n3001\n3002\n3003\n3004\n3005 deep red\n3006\n3007\n3008\n"},
      {{"hues", path_, "--filter", "caf"}, "30 Caf?\n"},
      {{"hues", path_, "--filter", "purple"}, ""},
  };
  for (const Case& c : cases) {
    const CliRun run = RunCliWith(c.args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.out) << c.args.back();
  }
}

TEST_F(HuesCommandTest, WithoutAFilterListsEveryHue) {
  const CliRun run = RunCliWith({"hues", path_});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 3008);
  EXPECT_TRUE(run.out.starts_with("1\n2\n3 Dark Red\n4\n"));
  // The leading newline makes the last line exactly 3008, not a longer number that ends so.
  EXPECT_TRUE(run.out.ends_with("\n3008\n"));
}

TEST_F(HuesCommandTest, MissingFileAndBadArgumentsFail) {
  const CliRun missing = RunCliWith({"hues", dir_.File("none.mul")});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err,
            "Cannot open file \"" + dir_.File("none.mul") + "\". No such file or directory.\n");
  EXPECT_EQ(missing.out, "");
  // The first list spells out its type so that the loop can deduce its element type; the plain
  // braces after it convert to that type.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"hues"},
                                               {"hues", path_, "--filter"},
                                               {"hues", path_, path_},
                                               {"hues", path_, "--filter", "a", "--filter", "b"},
                                               {"hues", path_, "--from", "1"}}) {
    const CliRun run = RunCliWith(args);
    EXPECT_EQ(run.status, 2) << args.size();
    EXPECT_EQ(run.err, "Usage: tarvelin-cli hues HUES_FILE [--filter TEXT]\n");
  }
}

// A file without one whole block of hues is refused as sheet and hue-sheet refuse
// it, rather than listing nothing as if the filter had matched none.
TEST_F(HuesCommandTest, AFileWithoutHuesIsRefused) {
  const std::string empty = dir_.File("empty.mul");
  const std::string short_block = dir_.File("short.mul");
  const std::string fifo = dir_.File("fifo.mul");
  testing::WriteFile(empty, {});
  // One byte short of the 708 of a block, so no whole block is left.
  testing::WriteFile(short_block, std::vector<std::uint8_t>(707));
  std::vector<std::string> files = {empty, short_block};
#ifndef _WIN32
  // Nothing writes to this pipe. A plain blocking open for reading would wait for a writer, so a
  // command that did that would hang here.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  files.push_back(fifo);
#endif
  for (const std::string& file : files) {
    const CliRun run = RunCliWith({"hues", file});
    EXPECT_EQ(run.status, 1) << file;
    EXPECT_EQ(run.err, "The hue file \"" + file + "\" holds no hues.\n");
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace tarvelin

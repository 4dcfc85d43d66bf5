// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/bmp/bmp_reader.h"
#include "files/bmp_fixture.h"
#include "support/cli_run.h"
#include "support/pixels.h"
#include "support/temp_dir.h"

namespace tarvelin {
namespace {

using testing::CliRun;
using testing::RunCliWith;
using testing::TempDir;

// Runs the decode command on small generated files and checks the BMP it writes, its messages and
// its exit status. A good input is decoded again from the output file and compared pixel by pixel.
// A failed read gives status 1 and must leave no output file, while a wrong number of arguments
// gives status 2 and the usage text.
TEST(DecodeCommandTest, WritesTheItemAsA32BitBmp) {
  TempDir dir;
  // 24 bits, bottom row first: the output is opaque and top row first.
  testing::WriteFile(
      dir.File("item.bmp"),
      testing::BmpBytes({.width = 1, .height = 2, .pixels = {10, 20, 30, 0, 40, 50, 60, 0}}));
  const CliRun run = RunCliWith({"decode", dir.File("item.bmp"), dir.File("out.bmp")});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<std::uint8_t> out = testing::ReadFile(dir.File("out.bmp"));
  EXPECT_EQ(testing::PixelsOf(DecodeBmp(out)),
            (std::vector<TColor32>{testing::Rgb(60, 50, 40), testing::Rgb(30, 20, 10)}));
}

// One output path serves all cases and is never created beforehand, so finding it after a run
// means that this run or an earlier one wrote it.
TEST(DecodeCommandTest, AFailedReadPrintsTheMessageAndWritesNothing) {
  TempDir dir;
  testing::WriteFile(dir.File("item.xyz"), std::vector<std::uint8_t>(60, 'x'));
  // Only the plane count differs from the fixture's defaults, so the header is what makes this
  // file invalid.
  testing::WriteFile(dir.File("flat.bmp"), testing::BmpBytes({.planes = 2}));
  const std::string out = dir.File("out.bmp");
  struct Case {
    std::string input;
    std::string message;
  };
  // The three inputs fail at different stages: the extension is not known, the content is not
  // valid, and the file does not exist.
  const Case cases[] = {
      {dir.File("item.xyz"), "Unknown picture file extension (.xyz)\n"},
      // The error box's full stop follows a letter, not a closing bracket.
      {dir.File("flat.bmp"), "Bitmap image is not valid.\n"},
      {dir.File("none.bmp"),
       "Cannot open file \"" + dir.File("none.bmp") + "\". No such file or directory.\n"},
  };
  for (const Case& c : cases) {
    const CliRun run = RunCliWith({"decode", c.input, out});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.message);
    EXPECT_FALSE(std::filesystem::exists(out));
  }
}

// Covers no, one and three operands; the command takes exactly two. The names stand for no files
// made here, and the status must be 2 and not the 1 of a failed read, so the count is checked
// before a file is opened.
TEST(DecodeCommandTest, WrongArgumentsAreAUsageError) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"decode"}, std::vector<std::string>{"decode", "a.bmp"},
        std::vector<std::string>{"decode", "a", "b", "c"}}) {
    const CliRun run = RunCliWith(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("Usage: tarvelin-cli decode"), std::string::npos);
  }
}

}  // namespace
}  // namespace tarvelin

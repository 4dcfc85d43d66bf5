// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/bmp/bmp_writer.h"
#include "support/cli_run.h"
#include "support/hue_fixture.h"
#include "support/pixels.h"
#include "support/temp_dir.h"

namespace tarvelin {
namespace {

using testing::BitmapOf;
using testing::CliRun;
using testing::Rgb;
using testing::RunCliWith;

// Runs the check command in-process against small generated items and pins its exit status,
// standard output and standard error. The fixture makes a fresh folder with a hue file, and each
// test writes its item there as a BMP before handing the path to the CLI. The tests cover the
// statuses in turn: 0 without findings, 3 with findings, 1 for a file that cannot be read and 2
// for bad usage. Messages are compared literally, so a change of wording in the command has to be
// made here too.
class CheckCommandTest : public ::testing::Test {
 protected:
  // The hue file is written in the body, after the member initialisers have set dir_ and hues_.
  // Its 265500 bytes are 375 blocks of 708 bytes, at 8 hues a block 3000 hues.
  CheckCommandTest() { testing::WriteFile(hues_, testing::OffsetWordHueFile(265500)); }

  // Writes item as a 32-bit BMP, alpha kept, and returns its path.
  std::string ItemFile(const TBitmap32& item) const {
    // The name is fixed, so a second call in one test replaces the item of the first.
    const std::string path = dir_.File("item.bmp");
    testing::WriteFile(path, EncodeBmp32(item));
    return path;
  }

  // Must stay declared before hues_, whose initialiser calls dir_.File.
  testing::TempDir dir_;
  std::string hues_ = dir_.File("hues.mul");
};

// The red reduces to the five-bit channels 25, 3, 0, which is neither zero nor grey, and 128
// reduces to 16 in all three channels, so that pixel is grey on eight bits and on five. That
// leaves nothing to report, with or without a hue.
TEST_F(CheckCommandTest, ACleanItemHasNoFindingsAndStatus0) {
  const std::string item = ItemFile(BitmapOf(2, {Rgb(200, 30, 0), Rgb(128, 128, 128)}));
  // The empty list is the unhued run; both runs must print the same text.
  for (const std::vector<std::string>& hue :
       {std::vector<std::string>{}, std::vector<std::string>{"--hues", hues_, "--hue", "5"}}) {
    std::vector<std::string> args = {"check", item};
    args.insert(args.end(), hue.begin(), hue.end());
    const CliRun run = RunCliWith(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "no findings: the game will draw the item as the preview shows it\n");
    EXPECT_EQ(run.err, "");
  }
}

// Each pixel set here triggers one finding, and the rest of the item is 0, so the expected counts
// stay at 1. The output is compared as a whole, which also fixes the order of the findings.
TEST_F(CheckCommandTest, PrintsOneLinePerFindingAndStatus3) {
  // Two columns wider than the 260-pixel frame, so that column 261 exists and lies outside it.
  TBitmap32 item = testing::Filled(262, 2, 0);
  // Blue 200 at alpha 9 over black is 200 x 9 / 255, about 7, and 7 / 8 is 0 on five bits: visible
  // in the preview, but the transparent word in the game.
  item.SetPixel(0, 0, Color32(0, 0, 200, 9));
  // 128 and 131 both reduce to 16, so the pixel is grey only after the reduction.
  item.SetPixel(1, 0, Rgb(128, 128, 131));
  // Gives no finding without a hue; the hued run below reports it.
  item.SetPixel(2, 0, Color32(100, 100, 100, 0));
  item.SetPixel(3, 0, Rgb(200, 30, 0));
  // 201, 31, 1 and the 200, 30, 0 at (3, 0) both reduce to 25, 3, 0, which makes one merged group.
  item.SetPixel(1, 1, Rgb(201, 31, 1));
  // Repeats the colour of (3, 0) exactly, so it adds no second merged group and counts only as
  // outside the frame.
  item.SetPixel(261, 1, Rgb(200, 30, 0));
  const std::string path = ItemFile(item);

  const CliRun unhued = RunCliWith({"check", path});
  EXPECT_EQ(unhued.status, 3);
  EXPECT_EQ(unhued.out,
            "vanishes: 1 pixel shown in the preview but transparent in the game (the colour "
            "over black reduces to the word 0), e.g. at (0, 0)\n"
            "five-bit-grey: 1 pixel grey on five bits but not on eight: recoloured by the "
            "game's partial hue, not by the preview's, e.g. at (1, 0)\n"
            "merged-colours: different 8-bit colours reduce to one 15-bit word in 1 group, "
            "e.g. (1, 1) with (3, 0)\n"
            "outside-frame: 1 pixel that the game would draw outside the 260 x 237 frame, "
            "lost in the export at offset 0, 0, e.g. at (261, 1)\n");

  // Hue 3500 lies beyond the 3000 hues of the file and is still accepted. The options come in the
  // other order than in the first test, so their order must not matter.
  const CliRun hued = RunCliWith({"check", path, "--hue", "3500", "--hues", hues_});
  EXPECT_EQ(hued.status, 3);
  // The leading line break in the searched text makes the finding start a line of its own, after
  // at least one other.
  EXPECT_NE(hued.out.find("\nhued-only-in-preview: 1 grey pixel hued in the preview but not "
                          "drawn by the game (keyed out, of alpha 0 or too faint), e.g. at (2, "
                          "0)\n"),
            std::string::npos)
      << hued.out;
}

// Black and white are both keyed out, so a 2 x 1 item of just these has nothing left to draw. That
// counts as a finding, hence status 3 and not 0.
TEST_F(CheckCommandTest, SaysWhenTheItemIsEntirelyTransparent) {
  const CliRun run =
      RunCliWith({"check", ItemFile(BitmapOf(2, {Rgb(0, 0, 0), Rgb(255, 255, 255)}))});
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.out, "empty: the item is entirely transparent after key-out\n");
}

// A read failure must leave standard output empty, so that a script cannot take a partial report
// for a result.
TEST_F(CheckCommandTest, UnreadableFilesGiveTheReadersMessageAndStatus1) {
  const std::string item = ItemFile(BitmapOf(1, {Rgb(200, 30, 0)}));
  const std::string none = dir_.File("none.bmp");
  const std::string no_hues = dir_.File("none.mul");
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  // The second case passes a readable item, so that the hue file is the one that fails.
  const Case cases[] = {
      {{"check", none}, "Cannot open file \"" + none + "\". No such file or directory.\n"},
      {{"check", item, "--hues", no_hues, "--hue", "1"},
       "Cannot open file \"" + no_hues + "\". No such file or directory.\n"},
  };
  for (const Case& c : cases) {
    const CliRun run = RunCliWith(c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
}

// Usage errors have their own status, 2, apart from the 1 of unreadable files and the 3 of
// findings.
TEST_F(CheckCommandTest, RefusesBadUsageWithStatus2) {
  const std::string item = ItemFile(BitmapOf(1, {Rgb(200, 30, 0)}));
  struct Case {
    std::vector<std::string> args;
    std::string reason;
  };
  // The hue file and the hue number are refused one without the other, in both directions. A last
  // --hue with nothing after it is told apart from one whose value is not an integer.
  const Case cases[] = {
      {{"check"}, "expects ITEM_FILE"},
      {{"check", item, item}, "expects one ITEM_FILE"},
      {{"check", item, "--hue", "5"}, "--hues and --hue go together"},
      {{"check", item, "--hues", hues_}, "--hues and --hue go together"},
      {{"check", item, "--hues", hues_, "--hue", "five"}, "--hue takes an integer, not \"five\""},
      {{"check", item, "--hues", hues_, "--hue"}, "--hue needs a value"},
      {{"check", item, "--hue", "1", "--hue", "2", "--hues", hues_}, "--hue is given twice"},
      {{"check", item, "--full-hue"}, "unknown option \"--full-hue\""},
  };
  for (const Case& c : cases) {
    const CliRun run = RunCliWith(c.args);
    EXPECT_EQ(run.status, 2) << c.reason;
    // The reason comes first, then an empty line and the usage text; only the start is compared,
    // so the usage text can grow without breaking this test.
    EXPECT_TRUE(run.err.starts_with("tarvelin-cli check: " + c.reason + "\n\nUsage:")) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

// Help that was asked for goes to standard output with status 0, while usage errors go to standard
// error.
TEST_F(CheckCommandTest, HelpDocumentsTheExitStatus) {
  const CliRun run = RunCliWith({"check", "--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("3 when there are findings"), std::string::npos) << run.out;
  // The general help must list the command with the same synopsis, indented by two spaces.
  EXPECT_NE(RunCliWith({"--help"}).out.find("  check ITEM_FILE [--hues HUES_FILE --hue N]\n"),
            std::string::npos);
}

}  // namespace
}  // namespace tarvelin

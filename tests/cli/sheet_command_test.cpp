// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "colour/colour_word.h"
#include "files/bmp/bmp_reader.h"
#include "files/bmp/bmp_writer.h"
#include "sheet/hue_sheet.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_text.h"
#include "support/cli_run.h"
#include "support/hue_fixture.h"
#include "support/libpng_read.h"
#include "support/pixels.h"
#include "support/temp_dir.h"

namespace tarvelin {
namespace {

using testing::BitmapOf;
using testing::CliRun;
using testing::ReadFile;
using testing::Rgb;
using testing::RunCliWith;
using testing::TempDir;

// Runs the sheet and hue-sheet commands on small generated files and compares the PNG they write,
// read back through libpng, with an independent source of the same pixels. For sheet that source
// is the render command's preview of the same item, hue and options; for hue-sheet it is the hue
// table itself. The fixture writes the item and hue file before each sheet test but leaves the
// output path unused, so a refused run can be shown to have written nothing. The refusal tests
// also tell status 2, bad arguments, from status 1, input that can't be used.
class SheetCommandTest : public ::testing::Test {
 protected:
  SheetCommandTest()
      : item_(dir_.File("item.bmp")), hues_(dir_.File("hues.mul")), out_(dir_.File("sheet.png")) {
    // Greys that take the hue, a colour that keeps its own, and a keyed-out black.
    testing::WriteFile(
        item_, EncodeBmp32(BitmapOf(3, {Rgb(128, 128, 128), Rgb(200, 30, 30), Rgb(0, 0, 0),
                                        Rgb(40, 40, 40), Rgb(240, 240, 240), Rgb(90, 90, 90)})));
    // The table size sets the limits used below: hue 40 is the last one accepted, and 41 is the
    // first one refused.
    testing::WriteFile(hues_, testing::OffsetWordHueFile(708 * 5));  // hues 1..40
  }

  // Adds the options after the fixed arguments. --hues is already given but --hue-list is not, so
  // an empty list of options makes a run that lacks its hues.
  CliRun Sheet(std::vector<std::string> options) const {
    std::vector<std::string> args = {"sheet", item_, out_, "--hues", hues_};
    args.insert(args.end(), options.begin(), options.end());
    return RunCliWith(args);
  }

  // EXPECT rather than ASSERT, since ASSERT can't be used in a function that returns a value. The
  // empty bitmap keeps a failed read from dereferencing an empty optional.
  TBitmap32 Written() const {
    const auto png = testing::ReadPngWithLibpng(ReadFile(out_));
    EXPECT_TRUE(png.has_value());
    return png ? png->pixels : TBitmap32();
  }

  // Must stay the first member: members are initialised in the order of their declaration, and the
  // three paths below are built from dir_.
  TempDir dir_;
  std::string item_;
  std::string hues_;
  std::string out_;
};

TEST_F(SheetCommandTest, EachTileIsThePreviewsBodyFrameInItsHue) {
  // The state options reach every tile as render takes them.
  struct State {
    std::vector<std::string> args;
    int left, top;  // the item's top-left corner
  };
  // The second state moves the item with --offset 20,15, so its corner is expected at (20, 15)
  // within the tile instead of (0, 0).
  const State states[] = {
      {{"--body", "1"}, 0, 0},
      {{"--body", "1", "--offset", "20,15", "--opacity", "90", "--game-view", "--full-hue"},
       20,
       15},
  };
  // Collects the pixels of tile 0 from both states, one after the other, for the comparison after
  // the loop.
  std::vector<TColor32> first_tiles;
  for (const auto& [state, left, top] : states) {
    // Prints 2 or 8, the number of arguments, which tells the two states apart in a failure.
    SCOPED_TRACE(state.size());
    // The list mixes single numbers, a range and spaces, and expands to the five hues 3, 17, 18,
    // 19 and 40. At three columns they need a second row.
    std::vector<std::string> options = {"--hue-list", "3, 17-19, 40", "--columns", "3"};
    options.insert(options.end(), state.begin(), state.end());
    const CliRun run = Sheet(options);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const TBitmap32 sheet = Written();
    const SheetLayout layout(5, 3, 260, 237);
    ASSERT_EQ(sheet.Width(), layout.Width());
    ASSERT_EQ(sheet.Height(), layout.Height());
    const std::int32_t hues[] = {3, 17, 18, 19, 40};
    // Checks a single number, the start of the range and the last hue, which also lies past the
    // first row of three. Each tile costs another render run.
    for (int i : {0, 1, 4}) {
      SCOPED_TRACE(hues[i]);
      const std::string preview_file = dir_.File("preview.bmp");
      std::vector<std::string> render = {"render", item_, preview_file, "--preview",
                                         "--hues", hues_, "--hue",      std::to_string(hues[i])};
      // The same state options go to render, so a tile and its preview may differ only if sheet
      // treats an option differently.
      render.insert(render.end(), state.begin(), state.end());
      ASSERT_EQ(RunCliWith(render).status, 0);
      const TBitmap32 preview = DecodeBmp(ReadFile(preview_file));
      const TRect tile = layout.Tile(i);
      // Counts the mismatches so that a wrong tile gives one failure instead of up to 260 * 237 =
      // 61620.
      int differing = 0;
      for (int y = 0; y < 237; ++y) {
        for (int x = 0; x < 260; ++x) {
          const TColor32 pixel = sheet.Pixel(tile.Left + x, tile.Top + y);
          differing += pixel != preview.Pixel(x, y);
          if (i == 0) first_tiles.push_back(pixel);
        }
      }
      EXPECT_EQ(differing, 0);
    }
    // The hues differ where the greys are, at the item's top-left corner.
    EXPECT_NE(sheet.Pixel(layout.Tile(0).Left + left, layout.Tile(0).Top + top),
              sheet.Pixel(layout.Tile(1).Left + left, layout.Tile(1).Top + top));
    EXPECT_EQ(sheet.Pixel(0, 0), kSheetBackground);
  }
  // The second state shows: its first tile is not the first state's.
  ASSERT_EQ(first_tiles.size(), 2u * 260 * 237);
  // Compares the first 61620 pixels with the next 61620. The size check above must come first, as
  // it keeps these iterators within the vector. Without this comparison, options ignored by both
  // commands would go unnoticed.
  EXPECT_FALSE(std::equal(first_tiles.begin(), first_tiles.begin() + 260 * 237,
                          first_tiles.begin() + 260 * 237));
}

TEST_F(SheetCommandTest, RefusesBadArgumentsAndListsWithoutWriting) {
  struct Case {
    std::vector<std::string> args;
    std::string message;  // the first line of stderr
  };
  // The entry without options fails because Sheet passes no --hue-list. --full-hue is refused here
  // because --game-view is absent; the test above passes both.
  const Case cases[] = {
      {{"--hue-list", "1,41"}, "tarvelin-cli sheet: --hue-list: hue 41 is outside 1..40"},
      {{"--hue-list", "5,5"}, "tarvelin-cli sheet: --hue-list: hue 5 is listed twice"},
      {{"--hue-list", "1", "--columns", "0"},
       "tarvelin-cli sheet: --columns takes an integer within 1..64, not \"0\""},
      {{"--hue-list", "1", "--body", "4"},
       "tarvelin-cli sheet: --body takes 0, 1, 2 or 3, not \"4\""},
      {{}, "tarvelin-cli sheet: --hues and --hue-list name the hue file and the hues to show"},
      {{"--hue-list", "1", "--opacity", "256"},
       "tarvelin-cli sheet: --opacity takes an integer within 0..255, not \"256\""},
      {{"--hue-list", "1", "--hue", "3"}, "tarvelin-cli sheet: unknown option \"--hue\""},
      {{"--hue-list", "1", "--full-hue"},
       "tarvelin-cli sheet: --full-hue is the hue rule of --game-view"},
      {{"--hue-list", "1", "--client", "c"}, "tarvelin-cli sheet: unknown option \"--client\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const CliRun run = Sheet(c.args);
    EXPECT_EQ(run.status, 2);
    // Only the first line is compared, so text after it doesn't matter to this test.
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.message);
    // The cases share one output path, so a file written by an earlier case would also fail the
    // later ones.
    EXPECT_FALSE(std::filesystem::exists(out_));
  }
  // The arguments are otherwise valid; only the .bmp output name makes this a usage error.
  const CliRun bmp =
      RunCliWith({"sheet", item_, dir_.File("sheet.bmp"), "--hues", hues_, "--hue-list", "1"});
  EXPECT_EQ(bmp.status, 2);
  const std::string missing = dir_.File("missing.mul");
  // A hue file that can't be opened gives status 1, not 2: the arguments are well formed, but the
  // input fails.
  const CliRun no_hues = RunCliWith({"sheet", item_, out_, "--hues", missing, "--hue-list", "1"});
  EXPECT_EQ(no_hues.status, 1);
  EXPECT_EQ(no_hues.err, "Cannot open file \"" + missing + "\". No such file or directory.\n");
  EXPECT_FALSE(std::filesystem::exists(out_));
}

TEST_F(SheetCommandTest, AnUnreadableItemFailsWithItsMessage) {
  const std::string missing = dir_.File("missing.bmp");
  const CliRun run = RunCliWith({"sheet", missing, out_, "--hues", hues_, "--hue-list", "1"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "Cannot open file \"" + missing + "\". No such file or directory.\n");
}

TEST(HueSheetCommandTest, WritesTheRowsOfTheChosenHues) {
  const TempDir dir;
  // Two blocks of 8 hues make hues 1..16. LoadedTable also leaves the bytes in dir as hues.mul,
  // which the command reads below.
  const HueTable table = testing::LoadedTable(dir, testing::OffsetWordHueFile(708 * 2));
  const std::string out = dir.File("hues.png");
  struct Case {
    std::vector<std::string> range;
    std::int32_t first, last;
  };
  // Without --from the range starts at 1, and without --to it ends at the table's last hue, so
  // --from 15 alone gives 15..16.
  const Case cases[] = {
      {{}, 1, 16}, {{"--from", "4", "--to", "6"}, 4, 6}, {{"--from", "15"}, 15, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    std::vector<std::string> args = {"hue-sheet", dir.File("hues.mul"), out};
    args.insert(args.end(), c.range.begin(), c.range.end());
    const CliRun run = RunCliWith(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto png = testing::ReadPngWithLibpng(ReadFile(out));
    ASSERT_TRUE(png.has_value());
    const HueSheet layout(c.first, c.last);
    ASSERT_EQ(png->pixels.Width(), layout.Width());
    ASSERT_EQ(png->pixels.Height(), layout.Height());
    for (int row = 0; row <= c.last - c.first; ++row) {
      const TRect strip = layout.Strip(row);
      for (int shade = 0; shade < 32; ++shade) {
        // Samples one pixel inside each shade's 8-pixel-wide cell: shade 31 is read at 8 * 31 + 3
        // = 251 from the strip's left edge. Rows count from the first chosen hue, so with --from 4
        // row 2 is hue 6.
        EXPECT_EQ(png->pixels.Pixel(strip.Left + 8 * shade + 3, strip.Top + 5),
                  Color15To32(table.HueColor(c.first + row, shade)))
            << row << "/" << shade;
      }
    }
  }
}

TEST(HueSheetCommandTest, RefusesRangesOutsideTheTable) {
  const TempDir dir;
  testing::WriteFile(dir.File("hues.mul"), testing::OffsetWordHueFile(708 * 2));
  const std::string out = dir.File("hues.png");
  struct Case {
    std::vector<std::string> range;
    std::string message;
  };
  // 0 and 17 lie just outside the table. 9 and 8 are both valid hues, so only their order is
  // refused.
  const Case cases[] = {
      {{"--from", "0"}, "--from takes a hue number within 1..16, the hues of the table, not \"0\""},
      {{"--to", "17"}, "--to takes a hue number within 1..16, the hues of the table, not \"17\""},
      {{"--from", "9", "--to", "8"}, "--from must not come after --to"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"hue-sheet", dir.File("hues.mul"), out};
    args.insert(args.end(), c.range.begin(), c.range.end());
    const CliRun run = RunCliWith(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "tarvelin-cli hue-sheet: " + c.message + "\n");
  }
  // Three bytes are less than one block, so the file opens but yields no hues. That is status 1,
  // since the arguments are fine.
  testing::WriteFile(dir.File("empty.mul"), {1, 2, 3});
  const CliRun empty = RunCliWith({"hue-sheet", dir.File("empty.mul"), out});
  EXPECT_EQ(empty.status, 1);
  EXPECT_EQ(empty.err, "The hue file \"" + dir.File("empty.mul") + "\" holds no hues.\n");
  // Covers the refused ranges as well, since they were given the same output path.
  EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/bmp/bmp_writer.h"
#include "files/item_reader.h"
#include "outfit/outfit_file.h"
#include "support/cli_run.h"
#include "support/pixels.h"
#include "support/probe_wardrobe.h"
#include "support/temp_dir.h"

namespace tarvelin {
namespace {

using testing::OwnX;
using testing::ProbeWord;
using testing::RunCliWith;
using testing::Screen;

// A plain opaque blue, so that one pixel read back tells whether the item or a worn layer lies on
// top there.
constexpr TColor32 kItemColour = Color32(0, 0, 200, 255);

// The probe client of the outfit tests, with tile 41 drawn for men only, and
// a 40 x 4 item of one colour.
class DressCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::WardrobeFiles files = testing::ProbeWardrobe();
    // The gump number comes from the animation: 50000 + 141 = 50141 for men and 60000 + 141 =
    // 60141 for women. Only the first is added, so women's bodies have to fall back on the men's
    // gump.
    files.items[41] = {kTileWearable, 5, 141, "men's shirt"};
    files.gumps[50141] = testing::ProbeGump(5, ProbeWord(5));
    testing::WriteWardrobeClient(client_, files);
    WriteBmp32File(testing::Filled(40, 4, kItemColour), item_);
  }

  testing::CliRun Dress(std::vector<std::string> options) {
    std::vector<std::string> args = {"dress", item_, out_, "--client", client_};
    args.insert(args.end(), options.begin(), options.end());
    return RunCliWith(args);
  }

  // The picture is read back from the file, so the tests see what the command wrote and not what
  // it had in memory.
  TBitmap32 Written() const {
    TBitmap32 picture;
    ReadItemImage(out_, picture);
    return picture;
  }

  // dir_ has to come first, because the paths below are initialised from it in the order of
  // declaration.
  testing::TempDir dir_;
  const std::string client_ = dir_.File("client");
  const std::string item_ = dir_.File("item.bmp");
  const std::string out_ = dir_.File("out.bmp");
};

TEST_F(DressCommandTest, DrawsTheItemBetweenTheWornLayers) {
  // The offset moves the item down by one row. At the column where tile 5 shows, row 0 is then
  // above the item and shows the worn tile, and row 1 shows the item covering it. Tile 11 lies
  // over both.
  const testing::CliRun run = Dress({"--wear", "5,11", "--offset", "0,1"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Warnings go to the error stream but leave the status at 0, so a message there does not mean
  // that the command failed.
  EXPECT_NE(run.err.find("warning: The item's file has 0 transparent rows"), std::string::npos);
  const TBitmap32 picture = Written();
  ASSERT_EQ(picture.Width(), 452);
  EXPECT_EQ(picture.Pixel(OwnX(5), 0), Screen(ProbeWord(5)));  // above the moved item
  EXPECT_EQ(picture.Pixel(OwnX(5), 1), kItemColour);
  EXPECT_EQ(picture.Pixel(OwnX(11), 0), Screen(ProbeWord(11)));
  EXPECT_EQ(picture.Pixel(testing::kTopX, testing::kTopY), Screen(ProbeWord(11)));
}

TEST_F(DressCommandTest, TakesTheOutfitFileAndTheLayerOfATile) {
  // The stream is a temporary: it is closed, and its text written out, at the end of this
  // statement, before the command opens the file.
  std::ofstream(dir_.File("o.outfit")) << "# worn\ntorso 13 0\n";
  // As the sleeves, the item goes over the torso.
  const testing::CliRun run = Dress({"--outfit", dir_.File("o.outfit"), "--as", "30"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Written().Pixel(OwnX(13), 0), kItemColour);
  // Tile 30 is itself on the arms layer, 19, and yet the two runs differ. With --as the item takes
  // that tile's place in the drawing order and covers the torso; with --layer alone it goes under
  // it.
  ASSERT_EQ(Dress({"--outfit", dir_.File("o.outfit"), "--layer", "arms"}).status, 0);
  EXPECT_EQ(Written().Pixel(OwnX(13), 0), Screen(ProbeWord(13)));
}

TEST_F(DressCommandTest, WarnsOfItemsNotDrawnAndTheMensGumpOnAWoman) {
  // Tile 600 is 0x0258 and is left out with a warning; tile 41 is 0x0029 and is drawn with the
  // men's gump, as body 1 is the woman.
  const testing::CliRun run = Dress({"--wear", "600,41", "--body", "1"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("warning: Tile 0x0258 is past the end"), std::string::npos);
  EXPECT_NE(run.err.find("warning: Tile 0x0029 \"men's shirt\" has no gump for the woman; it is "
                         "shown the men's gump 50141"),
            std::string::npos);
}

TEST_F(DressCommandTest, BadInputWritesNothing) {
  std::ofstream(dir_.File("bad.outfit")) << "robe 1 0\ncape 2 0\n";
  // Status 2 is for options that are wrong in themselves, 1 for well-formed ones that the outfit
  // file or the client's tiles cannot satisfy. Tile 600 is an error here, though --wear merely
  // warns of it: the item cannot do without its layer.
  const struct {
    std::vector<std::string> options;
    int status;
    const char* message;
  } cases[] = {
      {{"--outfit", dir_.File("bad.outfit")}, 1, "line 2, names no layer: \"cape\""},
      {{"--layer", "cape"}, 2, "--layer takes a layer 1..24 or its name, not \"cape\""},
      {{"--layer", "5", "--as", "5"}, 2, "--layer and --as both give the item's layer"},
      {{"--wear", "5:x"}, 2, "--wear takes TILE[:HUE],..."},
      {{"--as", "600"}, 1, "Tile 0x0258 is past the end"},
      {{"--as", "0"}, 1, "Tile 0x0000 is no wearable item with a layer"},
      {{"--alpha"}, 2, "--alpha"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const testing::CliRun run = Dress(c.options);
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(out_));
  }
  // This case stands apart because Dress always passes --client.
  const testing::CliRun no_client = RunCliWith({"dress", item_, out_});
  EXPECT_EQ(no_client.status, 2);
  EXPECT_NE(no_client.err.find("needs --client DIR"), std::string::npos);
}

TEST_F(DressCommandTest, WearablesListsTheWornTilesOfALayerOrAName) {
  const testing::CliRun all = RunCliWith({"wearables", "--client", client_});
  ASSERT_EQ(all.status, 0) << all.err;
  // A line for a one-digit probe is 21 characters with its line end, so 42 take in exactly the
  // first two: tile, layer, animation and name.
  EXPECT_EQ(all.out.substr(0, 42), "0x0001 1 101 probe 1\n0x0002 2 102 probe 2\n");
  EXPECT_EQ(RunCliWith({"wearables", "--client", client_, "--layer", "arms"}).out,
            "0x0013 19 119 probe 19\n0x001E 19 528 sleeves\n");
  // The upper-case filter finds the lower-case name, so letter case does not count.
  EXPECT_EQ(RunCliWith({"wearables", "--client", client_, "--filter", "MEN"}).out,
            "0x0029 5 141 men's shirt\n");
  const testing::CliRun none = RunCliWith({"wearables", "--client", dir_.File("nowhere")});
  EXPECT_EQ(none.status, 1);
}

TEST_F(DressCommandTest, ItemCheckTellsEachBodysGumpAndWhy) {
  const testing::CliRun fine = RunCliWith({"item-check", "--client", client_, "22"});
  EXPECT_EQ(fine.status, 3);  // no women's gump for the probes
  // Tile numbers may be decimal, as 22 above, or hexadecimal: 0x29 is tile 41. Status 3 says that
  // the check ran and has warnings to tell, which keeps it apart from failure and bad usage.
  const testing::CliRun run = RunCliWith({"item-check", "--client", client_, "0x29"});
  EXPECT_EQ(run.status, 3);
  // The warnings belong to the report and go to the normal output. The three women's bodies each
  // get one, since 60141 has no art and 50141 stands in for it.
  EXPECT_EQ(run.out,
            "Tile 0x0029 \"men's shirt\": layer 5 (shirt), animation 141, flags 0x00400000, "
            "wearable, hued whole\n"
            "man: gump 50141 (gump 50141 has art)\n"
            "woman: gump 50141 (gump 60141 has no art; gump 50141 has art; the men's gump is "
            "used)\n"
            "elf man: gump 50141 (gump 50141 has art)\n"
            "elf woman: gump 50141 (gump 60141 has no art; gump 50141 has art; the men's gump is "
            "used)\n"
            "gargoyle man: gump 50141 (gump 50141 has art)\n"
            "gargoyle woman: gump 50141 (gump 60141 has no art; gump 50141 has art; the men's "
            "gump is used)\n"
            "warning: Tile 0x0029 \"men's shirt\" has no gump for the woman; it is shown the "
            "men's gump 50141\n"
            "warning: Tile 0x0029 \"men's shirt\" has no gump for the elf woman; it is shown the "
            "men's gump 50141\n"
            "warning: Tile 0x0029 \"men's shirt\" has no gump for the gargoyle woman; it is "
            "shown the men's gump 50141\n");
  EXPECT_EQ(RunCliWith({"item-check", "--client", client_}).status, 2);
}

}  // namespace
}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "colour/colour_word.h"
#include "files/bmp/bmp_reader.h"
#include "files/bmp/bmp_writer.h"
#include "files/body_image.h"
#include "files/stored_body_images.h"
#include "image/game_hue.h"
#include "image/game_view.h"
#include "preview/item_scene.h"
#include "support/body_client.h"
#include "support/cli_run.h"
#include "support/hue_fixture.h"
#include "support/libpng_read.h"
#include "support/path_text.h"
#include "support/pixels.h"
#include "support/temp_dir.h"

namespace tarvelin {
namespace {

using testing::BitmapOf;
using testing::CliRun;
using testing::Rgb;
using testing::RunCliWith;
using testing::TempDir;

// Runs the render command on a small item and compares the written pictures pixel by pixel with
// values worked out by hand or built from the library's own hue, body and game-view code. The
// fixture writes the item file once per test; Render appends options to the fixed input and output
// names, and Rendered also decodes the result. An export is a 260 x 237 frame and a preview 452 x
// 294, both on black, with the item at its offset. Bad usage gives status 2, files or ids that
// can't be used give 1, and in both cases no output may appear.
constexpr TColor32 kRed = Color32(200, 0, 0, 255);
constexpr TColor32 kBlack = kOpaqueBlack;

// A 4 x 2 item: a colour, black and white (keyed out in Blend mode), a grey,
// another colour, a grey of alpha 0, a near-black and a pixel that is 0 in all
// four bytes (left out in Transparent mode too).
const TBitmap32& Item() {
  // The first four values are row 0 and the rest row 1, so the alpha-0 grey is pixel (1, 1), the
  // near-black (2, 1) and the all-zero pixel (3, 1). The tests rely on these places.
  static const TBitmap32 item =
      BitmapOf(4, {kRed, Rgb(0, 0, 0), Rgb(255, 255, 255), Rgb(128, 128, 128),  //
                   Rgb(10, 20, 30), Color32(100, 100, 100, 0), Rgb(3, 0, 6), 0});
  return item;
}

class RenderCommandTest : public ::testing::Test {
 protected:
  // item_ and out_ are built from dir_, which must stay declared before them. Only the item is
  // written, so out_ exists only once a render has made it.
  RenderCommandTest() : item_(dir_.File("item.bmp")), out_(dir_.File("out.bmp")) {
    testing::WriteFile(item_, EncodeBmp32(Item()));
  }

  CliRun Render(std::vector<std::string> options) const {
    std::vector<std::string> args = {"render", item_, out_};
    args.insert(args.end(), options.begin(), options.end());
    return RunCliWith(args);
  }

  // The picture the last successful render wrote.
  TBitmap32 Written() const { return DecodeBmp(testing::ReadFile(out_)); }

  // Renders with options and returns the picture; fails the test on an error.
  TBitmap32 Rendered(std::vector<std::string> options) const {
    // EXPECT and not ASSERT, since GoogleTest's fatal checks need a function that returns void.
    // After a failure the code goes on to read out_, which may be absent or left from an earlier
    // render.
    const CliRun run = Render(options);
    EXPECT_EQ(run.status, 0) << run.err;
    return Written();
  }

  bool OutputExists() const { return std::filesystem::exists(out_); }

  TempDir dir_;
  std::string item_;
  std::string out_;
};

TEST_F(RenderCommandTest, WritesTheExportOfAFreshLoad) {
  const CliRun run = Render({});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // 260 x 237 pixels of 4 bytes are 246480, and the two BMP headers of 14 and 40 bytes make
  // 246534.
  EXPECT_EQ(testing::ReadFile(out_).size(), 246534u);
  const TBitmap32 picture = Written();
  ASSERT_EQ(picture.Width(), 260);
  ASSERT_EQ(picture.Height(), 237);
  // What Blend mode leaves out shows the black frame: the keyed-out black and white, the grey of
  // alpha 0 and the near-black. Column 4 is already outside the item.
  const TColor32 expected_rows[2][5] = {
      {kRed, kBlack, kBlack, Rgb(128, 128, 128), kBlack},
      {Rgb(10, 20, 30), kBlack, kBlack, kBlack, kBlack},
  };
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 5; ++x)
      EXPECT_EQ(picture.Pixel(x, y), expected_rows[y][x]) << x << "," << y;
  }
  EXPECT_EQ(picture.Pixel(259, 236), kBlack);
}

TEST_F(RenderCommandTest, CanReplaceTheItemFileItself) {
  // Input and output are the same path, so the item has to be read in full before the file is
  // opened for writing.
  const CliRun run = RunCliWith({"render", item_, item_, "--offset", "1,0"});
  ASSERT_EQ(run.status, 0) << run.err;
  const TBitmap32 picture = DecodeBmp(testing::ReadFile(item_));
  EXPECT_EQ(picture.Width(), 260);
  EXPECT_EQ(picture.Pixel(1, 0), kRed);
}

TEST_F(RenderCommandTest, OffsetMovesTheItemAndCutsOffWhatLeavesTheFrame) {
  struct Case {
    const char* offset;
    int x, y;  // where the item's red pixel lands, if inside the frame
    TColor32 at_origin;
  };
  // at_origin is the item pixel that lands on (0, 0). With "-3,0" column 3 of row 0 does, the
  // grey; with "0,-1" row 1 moves up and its first pixel does. "258,236" keeps only two columns of
  // row 0, and "300,-300" puts the whole item outside while still being a valid offset.
  const Case cases[] = {
      {"10,5", 10, 5, kBlack},          {"-3,0", -3, 0, Rgb(128, 128, 128)},
      {"0,-1", 0, -1, Rgb(10, 20, 30)}, {"258,236", 258, 236, kBlack},
      {"300,-300", 300, -300, kBlack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    const TBitmap32 picture = Rendered({"--offset", c.offset});
    EXPECT_EQ(picture.Pixel(0, 0), c.at_origin);
    // Enough as a bounds check for these cases: where neither coordinate is negative, the red
    // pixel is inside the frame.
    if (c.x >= 0 && c.y >= 0) {
      EXPECT_EQ(picture.Pixel(c.x, c.y), kRed);
    }
  }
}

TEST_F(RenderCommandTest, TransparentModeDrawsTheFileAsReadLeavingOutOnlyZero) {
  const TBitmap32 picture = Rendered({"--mode", "transparent", "--offset", "1,1"});
  // Unlike in Blend mode, white and near-black are drawn and the grey of alpha 0 comes out opaque.
  // The black in the last place is the frame showing through the all-zero pixel.
  const TColor32 expected_rows[2][4] = {
      {kRed, Rgb(0, 0, 0), Rgb(255, 255, 255), Rgb(128, 128, 128)},
      {Rgb(10, 20, 30), Rgb(100, 100, 100), Rgb(3, 0, 6), kBlack},
  };
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(picture.Pixel(1 + x, 1 + y), expected_rows[y][x]) << x << "," << y;
    }
  }
}

TEST_F(RenderCommandTest, OpacityShowsInThePreviewButTheExportIsAtFullOpacity) {
  // As in the window: the export moves the slider to 0 before it captures.
  EXPECT_EQ(Rendered({"--opacity", "127"}).Pixel(0, 0), kRed);
  // Body pixel (0, 0) is background black; 200 x 127 / 255 rounds to 100.
  const TBitmap32 preview = Rendered({"--opacity", "127", "--preview"});
  EXPECT_EQ(preview.Pixel(0, 0), Rgb(100, 0, 0));
  // At opacity 0 nothing of the item is left, so the body's black pixel shows.
  EXPECT_EQ(Rendered({"--opacity", "0", "--preview"}).Pixel(0, 0), kBlack);
}

TEST_F(RenderCommandTest, PreviewShowsTheItemOverTheChosenBodyOnBlack) {
  for (int body = 0; body < kBodyImageCount; ++body) {
    SCOPED_TRACE(body);
    std::vector<std::string> options = {"--preview", "--offset", "100,120"};
    // Body 0 is rendered without --body, which checks that it is the default.
    if (body != 0) options.insert(options.end(), {"--body", std::to_string(body)});
    const TBitmap32 preview = Rendered(options);
    ASSERT_EQ(preview.Width(), 452);
    ASSERT_EQ(preview.Height(), 294);
    const TBitmap32 figure = DecodeBodyImage(kStoredBodyImages[body]);
    int differing = 0;
    for (int y = 0; y < 294; ++y) {
      for (int x = 0; x < 452; ++x) {
        // Skips the 4 x 2 item at its offset, columns 100 to 103 and rows 120 to 121.
        if (x >= 100 && x < 104 && y >= 120 && y < 122) continue;
        const TColor32 expected = x < 260 && y < 237 ? figure.Pixel(x, y) : kBlack;
        // Counts the mismatches instead of checking each of the 132888 pixels on its own, so a
        // wrong body gives one failure and not thousands.
        differing += preview.Pixel(x, y) != expected;
      }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(preview.Pixel(100, 120), kRed);
    EXPECT_EQ(preview.Pixel(101, 120), figure.Pixel(101, 120));  // keyed-out black
  }
}

TEST_F(RenderCommandTest, PartialHueRecoloursTheGreysWithTheClampedHue) {
  const std::string hues = dir_.File("hues.mul");
  // LoadedTable also leaves the file as hues.mul in dir_, which the command then reads; nothing
  // else in this test writes it. 400 blocks hold 3200 hues.
  const HueTable table = testing::LoadedTable(dir_, testing::OffsetWordHueFile(708 * 400));
  struct Case {
    const char* text;
    std::int32_t hue;
  };
  // The hue is clamped to 0..2999 even though the file holds 3200: 3500 becomes 2999 and -4
  // becomes 0. Neither is an error.
  const Case cases[] = {{"7", 7}, {"3500", 2999}, {"-4", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const TBitmap32 picture = Rendered({"--hues", hues, "--hue", c.text});
    // Red is no grey, so a partial hue leaves it alone.
    EXPECT_EQ(picture.Pixel(0, 0), kRed);
    // The shade is the grey level divided by 8: 128 gives 16, 100 gives 12 and 255 gives 31.
    EXPECT_EQ(picture.Pixel(3, 0), Color15To32(table.HueColor(c.hue, 16)));
    // The grey of alpha 0 becomes opaque, the white comes back as shade 31.
    EXPECT_EQ(picture.Pixel(1, 1), Color15To32(table.HueColor(c.hue, 12)));
    EXPECT_EQ(picture.Pixel(2, 0), Color15To32(table.HueColor(c.hue, 31)));
    EXPECT_EQ(picture.Pixel(1, 0), kBlack);
  }
}

// The game view's picture is the game's picture of the scene's loaded image,
// placed as the item is, over black or over the body.
TEST_F(RenderCommandTest, GameViewDrawsTheScenesGamePicture) {
  const std::string hues_file = dir_.File("hues.mul");
  const HueTable hues = testing::LoadedTable(dir_, testing::OffsetWordHueFile(708 * 400));
  struct Case {
    std::vector<std::string> options;
    std::optional<std::int32_t> hue;
    GameHueRule rule;
    int x, y;  // the offset
    bool preview;
  };
  // The fields after the options repeat them in the form the library takes, so both must be
  // changed together. An empty hue stands for a run without --hue.
  const Case cases[] = {
      {{"--offset", "3,2"}, std::nullopt, GameHueRule::kPartial, 3, 2, false},
      {{"--hues", hues_file, "--hue", "7", "--offset", "-1,0"},
       7,
       GameHueRule::kPartial,
       -1,
       0,
       false},
      {{"--hues", hues_file, "--hue", "7", "--full-hue"}, 7, GameHueRule::kFull, 0, 0, false},
      {{"--hues", hues_file, "--hue", "9", "--preview", "--offset", "100,120"},
       9,
       GameHueRule::kPartial,
       100,
       120,
       true},
  };
  // The preview case names no body, so body 0 is what lies under its item.
  const TBitmap32 body = DecodeBodyImage(kStoredBodyImages[0]);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.options));
    // Loads the item through a scene of its own, so the expected picture starts from the loaded
    // image and not from the raw file pixels.
    ItemScene scene(hues, {body}, kOpaqueBlack);
    scene.LoadItem(item_);
    TBitmap32 game;
    const GameHue hue = MakeGameHue(hues, c.hue.value_or(0), c.rule);
    // Without a hue the null pointer decides; the GameHue made from value_or(0) is then not used.
    PrepareGameImage(scene.OriginalLayer().Bitmap, game, c.hue ? &hue : nullptr);
    std::vector<std::string> options = c.options;
    options.push_back("--game-view");
    const TBitmap32 picture = Rendered(options);
    ASSERT_EQ(picture.Width(), c.preview ? 452 : 260);
    int transparent = 0;
    for (int y = 0; y < game.Height(); ++y) {
      for (int x = 0; x < game.Width(); ++x) {
        // With offset -1 the item's first column is cut off and has no pixel to compare. The other
        // edges need no check, as no case reaches them.
        if (x + c.x < 0) continue;
        const TColor32 g = game.Pixel(x, y);
        // Counts only pixels inside the frame. The check after the loops makes sure that the case
        // did test what shows through a transparent pixel.
        transparent += g == 0;
        const TColor32 under = c.preview ? body.Pixel(x + c.x, y + c.y) : kBlack;
        EXPECT_EQ(picture.Pixel(x + c.x, y + c.y), g == 0 ? under : g) << x << "," << y;
      }
    }
    EXPECT_GT(transparent, 0);
  }
}

TEST_F(RenderCommandTest, RefusesBadUsageWithoutWritingAFile) {
  // Offsets stop at 300 either way and opacity at 255, so 301 and 256 are the first values
  // refused. Other rows give an option without the one it depends on, such as --hue without --hues
  // or --body without --preview, a pair that excludes each other, or one option twice. Body 4
  // needs a client folder, and 6 is refused even with one. --alpha fails here because Render
  // writes to a .bmp name.
  const std::vector<std::vector<std::string>> cases = {
      {"--offset", "301,0"},
      {"--offset", "0,-301"},
      {"--offset", "5"},
      {"--offset", "1,2,3"},
      {"--offset", "x,1"},
      {"--opacity", "256"},
      {"--opacity", "-1"},
      {"--opacity"},
      {"--mode", "opaque"},
      {"--hues", "hues.mul", "--hue", "1", "--mode", "transparent"},
      {"--hue", "1"},
      {"--hues", "hues.mul"},
      {"--hues", "hues.mul", "--hue", "one"},
      {"--body", "4", "--preview"},
      {"--body", "1"},
      {"--body", "6", "--preview", "--client", "client"},
      {"--client", "client"},
      {"--skin-hue", "1", "--preview"},
      {"--skin-hue", "16384", "--preview", "--client", "client"},
      {"--hues", "hues.mul", "--client", "client", "--preview"},
      {"--offset", "1,1", "--offset", "2,2"},
      {"--game-view", "--full-hue"},
      {"--hues", "hues.mul", "--hue", "1", "--full-hue"},
      {"--game-view", "--game-view"},
      {"--game-view", "--alpha"},
      {"--scale", "2"},
      {"extra"},
      {"--alpha"},
      {"--alpha", "--alpha"},
  };
  for (const std::vector<std::string>& options : cases) {
    SCOPED_TRACE(::testing::PrintToString(options));
    const CliRun run = Render(options);
    // hues.mul and client don't exist, yet the status is 2 and not 1: usage is judged before a
    // named file is opened.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("tarvelin-cli render: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Usage: tarvelin-cli render"), std::string::npos);
    EXPECT_FALSE(OutputExists());
  }
  // The output name is missing here, which Render can't express because it passes both names
  // itself.
  EXPECT_EQ(RunCliWith({"render", item_}).status, 2);
}

TEST_F(RenderCommandTest, APngNameInAnyCaseGetsTheBmpsPixelsAsOpaqueRgb) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--offset", "-2,3"},
      {"--mode", "transparent", "--offset", "1,1"},
      {"--preview", "--body", "2", "--opacity", "100"},
  };
  for (const std::vector<std::string>& options : cases) {
    SCOPED_TRACE(::testing::PrintToString(options));
    // The BMP from the same options is the reference, so the two formats are compared rather than
    // the drawing rules tested again.
    const TBitmap32 bmp = Rendered(options);
    // Each file is read back before the next is written, so the test also holds where file names
    // ignore case and both are one file.
    for (const char* name : {"out.png", "OUT.Png"}) {
      std::vector<std::string> args = {"render", item_, dir_.File(name)};
      args.insert(args.end(), options.begin(), options.end());
      ASSERT_EQ(RunCliWith(args).status, 0);
      const auto png = testing::ReadPngWithLibpng(testing::ReadFile(dir_.File(name)));
      ASSERT_TRUE(png.has_value());
      EXPECT_FALSE(png->has_alpha);
      EXPECT_EQ(testing::PixelsOf(png->pixels), testing::PixelsOf(bmp));
    }
  }
}

TEST_F(RenderCommandTest, AlphaKeepsTheItemsWeightsOverTransparent) {
  // Half-transparent, opaque, and a black that key-out removes.
  const TBitmap32 item = BitmapOf(3, {Color32(200, 100, 50, 128), Rgb(40, 80, 120), Rgb(0, 0, 0)});
  // Replaces the fixture's item before the first render.
  testing::WriteFile(item_, EncodeBmp32(item));
  const std::string png_file = dir_.File("out.png");
  for (const char* mode : {"blend", "transparent"}) {
    SCOPED_TRACE(mode);
    const std::vector<std::string> options = {"--offset", "5,7", "--mode", mode};
    const TBitmap32 bmp = Rendered(options);
    std::vector<std::string> args = {"render", item_, png_file, "--alpha"};
    args.insert(args.end(), options.begin(), options.end());
    const CliRun run = RunCliWith(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto png = testing::ReadPngWithLibpng(testing::ReadFile(png_file));
    ASSERT_TRUE(png.has_value());
    EXPECT_TRUE(png->has_alpha);
    ASSERT_EQ(png->pixels.Width(), 260);
    ASSERT_EQ(png->pixels.Height(), 237);
    const bool blend = std::string(mode) == "blend";
    // Blend keeps the item's colour and its alpha of 128 apart, not multiplied together.
    // Transparent mode ignores the alpha and writes the pixel opaque.
    EXPECT_EQ(png->pixels.Pixel(5, 7), blend ? Color32(200, 100, 50, 128) : Rgb(200, 100, 50));
    EXPECT_EQ(png->pixels.Pixel(6, 7), Rgb(40, 80, 120));
    // Blend keys the black out, leaving all four bytes 0; Transparent mode draws it as opaque
    // black.
    EXPECT_EQ(png->pixels.Pixel(7, 7), blend ? 0 : kBlack);
    EXPECT_EQ(png->pixels.Pixel(0, 0), 0u);
    // Over black, the picture is the opaque export.
    for (int y = 0; y < 237; ++y) {
      for (int x = 0; x < 260; ++x) {
        const TColor32 p = png->pixels.Pixel(x, y);
        const std::uint32_t a = AlphaOf(p);
        const auto over_black = [a](std::uint8_t c) {
          // Adding 127 before the division rounds to the nearest value. For the half-transparent
          // pixel, 200 x 128 + 127 = 25727, and divided by 255 that is 100.
          return static_cast<std::uint8_t>((c * a + 127) / 255);
        };
        // Fatal, so a wrong picture stops at its first bad pixel instead of reporting up to 61620.
        ASSERT_EQ(Rgb(over_black(RedOf(p)), over_black(GreenOf(p)), over_black(BlueOf(p))),
                  bmp.Pixel(x, y))
            << x << "," << y;
      }
    }
  }
}

TEST_F(RenderCommandTest, PreviewOverAClientBodyUnderItsSkinHue) {
  const std::string client = dir_.File("client");
  testing::WriteBodyClient(client);
  // The client's own hue file, and another one that --hues names.
  testing::WriteFile(client + "/HUES.MUL", testing::OffsetWordHueFile(708 * 3));
  const std::string other_hues = dir_.File("other.mul");
  testing::WriteFile(other_hues, testing::OffsetWordHueFile(708 * 3 + 2));
  // The expected skin colours come from this table of three blocks, 24 hues, so skin hue 24 in the
  // last case is its last one.
  const HueTable table = testing::LoadedTable(dir_, testing::OffsetWordHueFile(708 * 3));
  struct Case {
    int body;
    std::vector<std::string> hue_options;
    std::int32_t skin_hue;
  };
  // Leaving out --skin-hue and giving 0 must come to the same: the body's colours as stored.
  const Case cases[] = {
      {0, {}, 0},
      {3, {"--skin-hue", "0"}, 0},
      {4, {"--skin-hue", "2"}, 2},
      {5, {"--skin-hue", "24", "--hues", other_hues}, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    std::vector<std::string> options = {
        "--preview", "--offset", "100,120", "--client", client, "--body", std::to_string(c.body)};
    options.insert(options.end(), c.hue_options.begin(), c.hue_options.end());
    const TBitmap32 preview = Rendered(options);
    ASSERT_EQ(preview.Width(), 452);
    const ColorWord15 grey = testing::BodyGreyWord(c.body);
    // Skin hue 0 takes the grey word as it is and does not look it up in the table.
    const TColor32 skin = GameColour32(
        c.skin_hue ? GameHuedWord(grey, MakeGameHue(table, c.skin_hue, GameHueRule::kPartial))
                   : grey);
    EXPECT_EQ(preview.Pixel(0, 0), kBlack);
    // The hue is partial, so the body's red pixel keeps its colour in every case while the grey at
    // (5, 3) changes.
    EXPECT_EQ(preview.Pixel(1, 0), GameColour32(testing::kBodyRedWord));
    EXPECT_EQ(preview.Pixel(5, 3), skin);
    EXPECT_EQ(preview.Pixel(100, 120), kRed);
    // The gargoyle woman is larger than the scene: cut off at its edges.
    EXPECT_EQ(preview.Pixel(451, 293), c.body == 5 ? skin : kBlack);
  }
}

TEST_F(RenderCommandTest, ReportsAClientFolderWithoutBodiesOrTheSkinHue) {
  const std::string client = dir_.File("client");
  const std::string none = dir_.File("none");
  // Leaves out the gargoyle woman, which is body 5 and gump 665. No hue file is written yet
  // either, and only the case with --skin-hue fails for that.
  testing::WriteBodyClient(client, kGargoyleWoman);
  struct Case {
    std::vector<std::string> options;
    std::string message;
  };
  const Case cases[] = {
      {{"--client", none}, "Cannot open folder \"" + none + "\". No such file or directory."},
      {{"--client", client, "--body", "5"},
       "The gump art file \"" + client + "/gumpartLegacyMUL.uop\" holds no gump 665."},
      {{"--client", client, "--skin-hue", "2"},
       "Cannot open file \"" + client + "/hues.mul\". No such file or directory."},
  };
  for (const Case& c : cases) {
    std::vector<std::string> options = {"--preview"};
    options.insert(options.end(), c.options.begin(), c.options.end());
    const CliRun run = Render(options);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(testing::WithSlashes(run.err), testing::WithSlashes(c.message + "\n"));
    EXPECT_FALSE(OutputExists());
  }
  // A body the folder lacks, asked for by its number, is not stood in for.
  const std::string uop = client + "/gumpartLegacyMUL.uop";
  // Each row gives the bodies the folder holds, the one asked for and the end of the message. Body
  // numbers are not gump ids: 4 is gump 666 and 2 is gump 14. With no body at all the message
  // lists all six ids instead of the one asked for.
  for (const auto& [held, body, message] :
       {std::tuple{std::vector<int>{0, 1, 2, 3}, "4", uop + "\" holds no gump 666."},
        std::tuple{std::vector<int>{0, 1}, "2", uop + "\" holds no gump 14."},
        std::tuple{std::vector<int>{}, "0",
                   uop + "\" holds no body gump: none of 12, 13, 14, 15, 666 and 665."}}) {
    SCOPED_TRACE(body);
    // Writes into the same folder again, so each round has to replace the container of the round
    // before.
    testing::WriteBodyClientOf(client, held);
    const CliRun run = Render({"--preview", "--client", client, "--body", body});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(testing::WithSlashes(run.err),
              testing::WithSlashes("The gump art file \"" + message + "\n"));
    EXPECT_FALSE(OutputExists());
  }
  // Brings back the full set of bodies, so the skin hue is all that can fail. One block holds 8
  // hues, and 9 is the first number past them.
  testing::WriteBodyClient(client);
  testing::WriteFile(client + "/hues.mul", testing::OffsetWordHueFile(708));
  const CliRun run = Render({"--preview", "--client", client, "--skin-hue", "9"});
  EXPECT_EQ(run.err, "Skin hue 9 is not in the hue file; it holds 8 hues.\n");
  EXPECT_FALSE(OutputExists());
}

TEST_F(RenderCommandTest, PreviewOverTheBodiesAClientBeforeGargoylesHolds) {
  const std::string client = dir_.File("client");
  testing::WriteClientBeforeGargoyles(client);
  // The first and the last of the bodies that are no gargoyles; both must still render when the
  // gargoyle gumps are missing.
  for (const char* body : {"0", "3"}) {
    SCOPED_TRACE(body);
    const TBitmap32 preview = Rendered({"--preview", "--client", client, "--body", body});
    EXPECT_EQ(preview.Pixel(5, 3), GameColour32(testing::BodyGreyWord(std::stoi(body))));
  }
}

TEST(RenderHelpTest, PrintsTheUsageOnRequest) {
  // --help works without the two file names, which are otherwise required, and prints to standard
  // output with status 0.
  const CliRun run = RunCliWith({"render", "--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("Usage: tarvelin-cli render ITEM_FILE OUT_FILE"), std::string::npos);
  EXPECT_NE(run.out.find("--client DIR"), std::string::npos);
  EXPECT_NE(run.out.find("--skin-hue N"), std::string::npos);
}

TEST_F(RenderCommandTest, ReportsUnreadableInputsAsTheWindowWouldAndWritesNothing) {
  const std::string missing_item = dir_.File("missing.bmp");
  const std::string missing_hues = dir_.File("missing.mul");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // The item, the hue file and the output folder are missing in turn. The first two are reported
  // as files that can't be opened, the last as one that can't be created.
  const Case cases[] = {
      {{"render", missing_item, out_},
       "Cannot open file \"" + missing_item + "\". No such file or directory."},
      {{"render", item_, out_, "--hues", missing_hues, "--hue", "1"},
       "Cannot open file \"" + missing_hues + "\". No such file or directory."},
      {{"render", item_, dir_.File("no/out.bmp")},
       "Cannot create file \"" + dir_.File("no/out.bmp") + "\". No such file or directory."},
  };
  for (const Case& c : cases) {
    const CliRun run = RunCliWith(c.args);
    // Status 1 sets these apart from bad usage, which gives 2, and the message stands alone
    // without the usage text.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.message + "\n");
    EXPECT_FALSE(OutputExists());
  }
}

}  // namespace
}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/bmp/bmp_writer.h"
#include "image/game_hue.h"
#include "support/cli_run.h"
#include "support/client_writer.h"
#include "support/hue_fixture.h"
#include "support/path_text.h"
#include "support/pixels.h"
#include "support/temp_dir.h"

namespace tarvelin {
namespace {

using testing::CliRun;
using testing::RunCliWith;
using testing::TempDir;

// A client folder whose gumpart.mul holds gump 13: transparent, grey 16, red.
class GumpCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Colours are 16-bit words with five bits a channel: 0x4210 is 16, 16, 16, a grey, and 0x7C00
    // is red at its full 31. The word 0 is transparent.
    const testing::MulFiles files =
        testing::BuildMul({{13, testing::Words(3, 1, {0x0000, 0x4210, 0x7C00})}});
    std::filesystem::create_directory(client_);
    // The names are in capitals while the command's messages write them in small letters, so the
    // files must be found whatever their case, also on systems where case matters.
    testing::WriteFile(client_ + "/GUMPIDX.MUL", files.idx);
    testing::WriteFile(client_ + "/GUMPART.MUL", files.art);
    // One block of 708 bytes gives hues 1 to 8, which makes 9 the first number the file does not
    // have.
    testing::WriteFile(dir_.File("hues.mul"), testing::OffsetWordHueFile(708));
  }

  // The bytes of a 3 x 1 BMP of pixels.
  static std::vector<std::uint8_t> Bmp(std::initializer_list<TColor32> pixels) {
    return EncodeBmp32(testing::BitmapOf(3, pixels));
  }

  TempDir dir_;
  // Both paths are made from dir_, which must therefore be declared before them.
  const std::string client_ = dir_.File("client");
  const std::string out_ = dir_.File("out.bmp");
};

TEST_F(GumpCommandTest, WritesTheGumpAsTheGameDrawsIt) {
  // Hue 1's shade r is the word at byte 4 + 2r of the hue file.
  const TColor32 shade16 = GameColour32(testing::OffsetWord(4 + 2 * 16));
  const TColor32 shade31 = GameColour32(testing::OffsetWord(4 + 2 * 31));
  const std::string hues = dir_.File("hues.mul");
  struct Case {
    std::vector<std::string> options;
    std::vector<std::uint8_t> bmp;
  };
  // Unhued, level 16 becomes 16 * 255 / 31 = 131, or 0x83. A hue recolours just the grey unless
  // --full is given, which takes in the red as well. Hue 0 leaves the gump as it is, even with
  // --full, and the transparent pixel stays 0 throughout.
  const Case cases[] = {
      {{}, Bmp({0, 0xFF838383, 0xFFFF0000})},
      {{"--hues", hues, "--hue", "1"}, Bmp({0, shade16, 0xFFFF0000})},
      {{"--hues", hues, "--hue", "1", "--full"}, Bmp({0, shade16, shade31})},
      {{"--full", "--hue", "0", "--hues", hues}, Bmp({0, 0xFF838383, 0xFFFF0000})},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"gump", "--client", client_, "13", out_};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const CliRun run = RunCliWith(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(testing::ReadFile(out_), c.bmp) << c.options.size();
  }
}

TEST_F(GumpCommandTest, FailuresPrintTheMessageAndWriteNothing) {
  const std::string hues = dir_.File("hues.mul");
  const std::string art = client_ + "/GUMPART.MUL";
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Apart from its one fault each command would work, so the message can come from nothing else.
  // The third folder exists but holds no gump files itself, and so gets another message than the
  // missing one.
  const Case cases[] = {
      {{"--client", client_, "12", out_}, "The gump art file \"" + art + "\" holds no gump 12.\n"},
      {{"--client", dir_.File("none"), "13", out_},
       "Cannot open folder \"" + dir_.File("none") + "\". No such file or directory.\n"},
      {{"--client", dir_.path().string(), "13", out_},
       "The folder \"" + dir_.path().string() +
           "\" holds no gump art: neither gumpartLegacyMUL.uop nor gumpidx.mul with "
           "gumpart.mul.\n"},
      {{"--client", client_, "13", out_, "--hues", dir_.File("none.mul"), "--hue", "1"},
       "Cannot open file \"" + dir_.File("none.mul") + "\". No such file or directory.\n"},
      {{"--client", client_, "13", out_, "--hues", hues, "--hue", "9"},
       "The hue file \"" + hues + "\" has no hue 9; it holds 8 hues.\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"gump"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliRun run = RunCliWith(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(testing::WithSlashes(run.err), testing::WithSlashes(c.message));
    // A failure must not leave an empty or half-written picture, so the output may not be created
    // before the gump and the hue have been read.
    EXPECT_FALSE(std::filesystem::exists(out_));
  }
}

// The output may be none of the files read, however it is spelt: gump and
// render leave the client's files and the hue file as they were.
TEST_F(GumpCommandTest, RefusesToWriteOverTheFilesItReads) {
  const std::string hues = dir_.File("hues.mul");
  const std::string item = dir_.File("item.bmp");
  // The item for the render cases has to be a valid picture, so that the refusal cannot be
  // mistaken for a read error.
  testing::WriteFile(item, Bmp({0, 0xFF838383, 0xFFFF0000}));
#ifdef _WIN32
  // Symbolic links take a privilege there; a second name is the same file too.
  std::filesystem::create_hard_link(client_ + "/GUMPART.MUL", dir_.File("art_link.mul"));
#else
  std::filesystem::create_symlink(client_ + "/GUMPART.MUL", dir_.File("art_link.mul"));
#endif
  struct Case {
    std::vector<std::string> args;
    std::string output;
  };
  // The same file is reached by its own path, through a .. detour and through a link. The hue file
  // and, for render, the client's index are covered too. Comparing paths as text would miss the
  // detour and the link.
  const Case cases[] = {
      {{"gump", "--client", client_, "13"}, client_ + "/GUMPART.MUL"},
      {{"gump", "--client", client_, "13"}, client_ + "/../client/GUMPIDX.MUL"},
      {{"gump", "--client", client_, "13"}, dir_.File("art_link.mul")},
      {{"gump", "--client", client_, "13", "--hues", hues, "--hue", "1"}, hues},
      {{"render", item, "--hues", hues, "--hue", "1"}, hues},
      {{"render", item, "--preview", "--client", client_}, client_ + "/GUMPIDX.MUL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    // The bytes are taken before the run, because afterwards there would be nothing left to
    // compare a damaged file with.
    const std::vector<std::uint8_t> before = testing::ReadFile(c.output);
    std::vector<std::string> args = c.args;
    // The output goes right after the arguments it must follow: at index 4 for gump, behind
    // --client, the folder and 13, and at index 2 for render, behind the item. Any options stay
    // behind it.
    args.insert(args.begin() + (args[0] == "gump" ? 4 : 2), c.output);
    const CliRun run = RunCliWith(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(testing::WithSlashes(run.err),
              testing::WithSlashes("\"" + c.output + "\" is one of the files read; " + args[0] +
                                   " does not write over them.\n"));
    EXPECT_EQ(testing::ReadFile(c.output), before);
  }
}

TEST_F(GumpCommandTest, BadArgumentsAreUsageErrors) {
  // The ID must be a plain decimal number in range: -1, 0x0D and 99999999999 are refused. --hues
  // and --hue need each other, and --full needs them. h.mul does not exist, but the command line
  // is judged before any file is opened, so the status is 2 and not 1.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {client_, "13", out_},
      {"--client", client_, "13"},
      {"--client", client_, "13", out_, "extra"},
      {"--client", client_, "-1", out_},
      {"--client", client_, "0x0D", out_},
      {"--client", client_, "99999999999", out_},
      {"--client", client_, "13", out_, "--hue", "1"},
      {"--client", client_, "13", out_, "--hues", "h.mul"},
      {"--client", client_, "13", out_, "--hues", "h.mul", "--hue", "x"},
      {"--client", client_, "13", out_, "--full"},
      {"--client", client_, "--client", client_, "13", out_},
      {"--client", client_, "13", out_, "--bogus"},
      {"--client"},
  };
  for (const std::vector<std::string>& args : cases) {
    std::vector<std::string> full = {"gump"};
    full.insert(full.end(), args.begin(), args.end());
    const CliRun run = RunCliWith(full);
    // The number of arguments is printed on failure as a hint to which case it was.
    EXPECT_EQ(run.status, 2) << args.size();
    EXPECT_TRUE(run.err.starts_with("tarvelin-cli gump: ")) << run.err;
    EXPECT_NE(run.err.find("Usage: tarvelin-cli gump --client DIR ID OUT_FILE"), std::string::npos);
  }
  // Help that was asked for goes to the normal output with status 0, while the usage text after an
  // error goes to the error stream.
  const CliRun help = RunCliWith({"gump", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--full"), std::string::npos);
  // The two leading spaces match the command's line in the general list, not its own usage line.
  EXPECT_NE(RunCliWith({"--help"}).out.find("  gump --client DIR ID OUT_FILE"), std::string::npos);
}

}  // namespace
}  // namespace tarvelin

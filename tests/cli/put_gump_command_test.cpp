// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/bmp/bmp_reader.h"
#include "files/bmp/bmp_writer.h"
#include "gumps/decode/gump_art.h"
#include "gumps/write/gump_encode.h"
#include "support/cli_run.h"
#include "support/client_writer.h"
#include "support/path_text.h"
#include "support/pixels.h"
#include "support/temp_dir.h"

namespace tarvelin {
namespace {

using testing::CliRun;
using testing::RunCliWith;
using testing::TempDir;

// A client folder with gumps 12 and 2000, and a 3 x 2 item of red, grey, a
// black that keys out, and a dark blue the game's colour makes black.
class PutGumpCommandTest : public ::testing::Test {
 protected:
  // Gump 2000 starts as a single pixel, so a replacement by a full export is easy to tell by its
  // width, and gump 12 serves as the neighbour that must not change. The six item pixels at width
  // 3 make two rows.
  void SetUp() override {
    std::filesystem::create_directory(client_);
    const testing::MulFiles files = testing::BuildMul(
        {{12, testing::Words(2, 2, {1, 2, 3, 4})}, {2000, testing::Words(1, 1, {0x7C00})}});
    testing::WriteFile(client_ + "/gumpidx.mul", files.idx);
    testing::WriteFile(client_ + "/gumpart.mul", files.art);
    testing::WriteFile(
        item_, EncodeBmp32(testing::BitmapOf(
                   3, {0xFFFF0000, 0xFF808080, 0xFF000000, 0xFF000004, 0xFF00FF00, 0xFFFFFFFF})));
  }

  // The words of the export that render writes for the options.
  GumpWords Exported(const std::vector<std::string>& options) {
    // The export goes beside the client folder, not into it, so the tests that list or compare the
    // client's files don't see it. Each call overwrites the last export, which is harmless because
    // the words are returned at once.
    std::vector<std::string> args = {"render", item_, dir_.File("export.bmp")};
    args.insert(args.end(), options.begin(), options.end());
    EXPECT_EQ(RunCliWith(args).status, 0);
    return GumpWordsOfPicture(DecodeBmp(testing::ReadFile(dir_.File("export.bmp"))));
  }

  // Opens the folder anew on each call, so the words come from what the command left on disk.
  GumpWords Gump(std::int32_t id) { return GumpArt::OpenFolder(client_).ReadGumpWords(id); }

  TempDir dir_;
  const std::string client_ = dir_.File("client");
  const std::string item_ = dir_.File("item.bmp");
};

TEST_F(PutGumpCommandTest, PutsTheExportedItemAndReportsIt) {
  // 0x7d1 is 7 x 256 + 13 x 16 + 1 = 2001, an id the folder lacks, hence "Added"; the message
  // gives it back in decimal.
  const CliRun added =
      RunCliWith({"put-gump", "--client", client_, "0x7d1", item_, "--offset", "10,-2"});
  EXPECT_EQ(added.status, 0) << added.err;
  EXPECT_EQ(
      testing::WithSlashes(added.out),
      testing::WithSlashes("Added gump 2001 in \"" + client_ + "/gumpart.mul\"\nBackup: \"" +
                           client_ + "/gumpidx.mul.bak\", \"" + client_ + "/gumpart.mul.bak\"\n"));
  EXPECT_EQ(Gump(2001).words, Exported({"--offset", "10,-2"}).words);

  const CliRun replaced = RunCliWith({"put-gump", "--client", client_, "2000", item_});
  EXPECT_EQ(replaced.status, 0) << replaced.err;
  EXPECT_TRUE(replaced.out.starts_with("Replaced gump 2000")) << replaced.out;
  // The first put already took the .bak names, so the second backup gets a number and the first
  // one is kept.
  EXPECT_NE(replaced.out.find("gumpart.mul.bak.1"), std::string::npos) << replaced.out;
  const GumpWords gump = Gump(2000);
  EXPECT_EQ(gump.words, Exported({}).words);
  // The stored gump is the whole 260-wide export frame, not the item's 3 pixels.
  EXPECT_EQ(gump.width, 260);
  // Two writes to the shared files must leave the words of the other gump as they were.
  EXPECT_EQ(Gump(12).words, (std::vector<ColorWord15>{1, 2, 3, 4}));
}

TEST_F(PutGumpCommandTest, SaysWhichContainerOfTwoItWrote) {
  // Now the folder holds a UOP container beside the MUL pair made by SetUp. The command is
  // expected to choose the UOP and to name the pair it passed over.
  testing::WriteFile(client_ + "/gumpartLegacyMUL.uop",
                     testing::BuildUop({testing::UopGumpEntry(12, testing::Words(1, 1, {5}),
                                                              GumpCompression::kStored)})
                         .bytes);
  const CliRun run = RunCliWith({"put-gump", "--client", client_, "7", item_});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("gumpartLegacyMUL.uop\" (read from gumpartLegacyMUL.uop; the folder also "
                         "holds gumpidx.mul and gumpart.mul)"),
            std::string::npos)
      << run.out;
}

TEST_F(PutGumpCommandTest, RefusesBadArgumentsAndLeavesTheFiles) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  // 65536 is one past the highest id and -1 one below the lowest; both are integers, so they fail
  // with status 1, while "seven" does not parse and counts as bad usage, status 2. A leading minus
  // here is read as part of the id, not as an option.
  const Case cases[] = {
      {{"put-gump", "--client", client_, "65536", item_}, 1, "Gump ids are 0..65535, not 65536.\n"},
      {{"put-gump", "--client", client_, "-1", item_}, 1, "Gump ids are 0..65535, not -1.\n"},
      {{"put-gump", "--client", client_, "seven", item_},
       2,
       "tarvelin-cli put-gump: ID takes a decimal or 0x-hex integer, not \"seven\"\n"},
      {{"put-gump", "7", item_},
       2,
       "tarvelin-cli put-gump: expects --client DIR or --external DIR\n"},
      {{"put-gump", "--client", dir_.File("none"), "7", item_}, 1, "Cannot open folder"},
  };
  const std::vector<std::uint8_t> art = testing::ReadFile(client_ + "/gumpart.mul");
  for (const Case& c : cases) {
    const CliRun run = RunCliWith(c.args);
    EXPECT_EQ(run.status, c.status) << c.args[3];
    // Compares only the start, as the system's reason or the usage may follow.
    EXPECT_TRUE(run.err.starts_with(c.err)) << run.err;
  }
  // A put that got as far as its backup would have left .bak files here.
  EXPECT_EQ(testing::NamesIn(client_), (std::set<std::string>{"gumpart.mul", "gumpidx.mul"}));
  EXPECT_EQ(testing::ReadFile(client_ + "/gumpart.mul"), art);
}

TEST_F(PutGumpCommandTest, RefusesAReadOnlyContainer) {
#ifdef _WIN32
  GTEST_SKIP() << "file modes and a child as another user are POSIX";
#else
  ::chmod(dir_.path().c_str(), 0755);
  ::chmod(client_.c_str(), 0755);
  ::chmod((client_ + "/gumpidx.mul").c_str(), 0666);
  ::chmod((client_ + "/gumpart.mul").c_str(), 0444);
  ::chmod(item_.c_str(), 0644);
  // The modes above let another user reach the folder, read the item and write gumpidx.mul, but
  // not write gumpart.mul. The run is made in a child because a superuser is not held back by file
  // modes, and the open would then succeed.
  const CliRun run = testing::RunCliInChild({"put-gump", "--client", client_, "7", item_});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.starts_with("Cannot open file \"" + client_ + "/gumpart.mul\"")) << run.err;
#endif
}

TEST_F(PutGumpCommandTest, PutsAFolderReportingEachFile) {
  const std::string folder = dir_.File("gumps");
  std::filesystem::create_directory(folder);
  // A decimal name, a hex name with an upper-case extension (0x7D3 is 2003) and one that is no id.
  for (const char* name : {"2002.bmp", "0x7D3.BMP", "robe.bmp"}) {
    std::filesystem::copy_file(item_, folder + "/" + name);
  }
  testing::WriteFile(folder + "/notes.txt", {1, 2, 3});
  const CliRun run = RunCliWith({"put-gumps", "--client", client_, folder});
  // One failed file sets the status to 1 although the other two were put.
  EXPECT_EQ(run.status, 1);
  // The files go in order of name, "0x7D3.BMP" before "2002.bmp", and share one backup made for
  // the whole run. The total is 3 because notes.txt, being no picture, is neither tried nor
  // reported.
  EXPECT_EQ(testing::WithSlashes(run.out),
            testing::WithSlashes("0x7D3.BMP: Added gump 2003 in \"" + client_ +
                                 "/gumpart.mul\"\n2002.bmp: Added gump 2002 in \"" + client_ +
                                 "/gumpart.mul\"\nBackup: \"" + client_ + "/gumpidx.mul.bak\", \"" +
                                 client_ + "/gumpart.mul.bak\"\n2 of 3 put\n"));
  EXPECT_EQ(run.err, "robe.bmp: not named by a gump id (decimal or 0x-hex)\n");
  EXPECT_EQ(Gump(2002).words, Exported({}).words);
  EXPECT_EQ(Gump(2003).words, Exported({}).words);
}

TEST_F(PutGumpCommandTest, ExternalWritesTheItemWithAlphaAndNoClientFile) {
  const std::vector<std::uint8_t> art = testing::ReadFile(client_ + "/gumpart.mul");
  // The client folder itself serves as the external folder, so the checks below can show that its
  // gump files are neither changed nor backed up.
  const CliRun run = RunCliWith({"put-gump", "--external", client_, "2000", item_});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string png = client_ + "/ExternalImages/gumps/2000.png";
  EXPECT_EQ(run.out, "Wrote gump 2000 as \"" + png + "\"\n");
  EXPECT_TRUE(std::filesystem::exists(png));
  EXPECT_EQ(testing::ReadFile(client_ + "/gumpart.mul"), art);
  EXPECT_FALSE(std::filesystem::exists(client_ + "/gumpart.mul.bak"));
}

TEST_F(PutGumpCommandTest, CompactDropsTheReplacedBytes) {
  // Replacing leaves the old bytes of gump 2000 in gumpart.mul, which gives compact something to
  // drop. The size is taken after this put, so the comparison measures compact alone.
  ASSERT_EQ(RunCliWith({"put-gump", "--client", client_, "2000", item_}).status, 0);
  const std::uintmax_t before = std::filesystem::file_size(client_ + "/gumpart.mul");
  const CliRun run = RunCliWith({"compact", "--client", client_});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_LT(std::filesystem::file_size(client_ + "/gumpart.mul"), before);
  EXPECT_NE(testing::WithSlashes(run.out).find("Compacted \"" + testing::WithSlashes(client_) +
                                               "/gumpart.mul\""),
            std::string::npos);
  // Compacting moves data within the file, so reading the gump back shows that the index still
  // leads to it.
  EXPECT_EQ(Gump(2000).words, Exported({}).words);
}

}  // namespace
}  // namespace tarvelin

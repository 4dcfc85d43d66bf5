// SPDX-License-Identifier: MIT
// A read or write that fails part-way names its file in tarvelin-cli's message.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/bmp/bmp_writer.h"
#include "support/cli_run.h"
#include "support/client_writer.h"
#include "support/hue_fixture.h"
#include "support/pixels.h"
#include "support/skip_on_windows.h"
#include "support/temp_dir.h"

namespace tarvelin {
namespace {

namespace fs = std::filesystem;

using testing::CliRun;
using testing::RunCliWith;

class StreamFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TARVELIN_SKIP_ON_WINDOWS("Windows has no /dev/full nor /proc/self/mem");
    testing::WriteFile(item_, EncodeBmp32(testing::BitmapOf(
                                  2, {testing::Rgb(1, 2, 3), testing::Rgb(90, 90, 90)})));
    testing::WriteFile(hues_, testing::OffsetWordHueFile(708 * 2));
    const testing::MulFiles files =
        testing::BuildMul({{13, testing::Words(2, 1, {0x4210, 0x7C00})}});
    fs::create_directory(client_);
    testing::WriteFile(client_ + "/gumpidx.mul", files.idx);
    testing::WriteFile(client_ + "/gumpart.mul", files.art);
    // Files that can be opened but fail once read or written: the disk that is
    // full, and the process's memory at address 0.
    fs::create_symlink("/dev/full", full_bmp_);
    fs::create_symlink("/dev/full", full_png_);
    fs::create_symlink("/proc/self/mem", unreadable_);
  }

  testing::TempDir dir_;
  const std::string item_ = dir_.File("item.bmp");
  const std::string hues_ = dir_.File("hues.mul");
  const std::string client_ = dir_.File("client");
  const std::string full_bmp_ = dir_.File("full.bmp");
  const std::string full_png_ = dir_.File("full.png");
  const std::string unreadable_ = dir_.File("unreadable.bmp");
};

TEST_F(StreamFaultsTest, EachCommandNamesTheFileItFailedOn) {
  const std::string write_fault_bmp = "Stream write error writing \"" + full_bmp_ + "\".\n";
  const std::string write_fault_png = "Stream write error writing \"" + full_png_ + "\".\n";
  const std::string read_fault = "Stream read error reading \"" + unreadable_ + "\".\n";
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const Case cases[] = {
      {{"decode", item_, full_bmp_}, write_fault_bmp},
      {{"render", item_, full_bmp_, "--preview"}, write_fault_bmp},
      {{"gump", "--client", client_, "13", full_bmp_}, write_fault_bmp},
      {{"sheet", item_, full_png_, "--hues", hues_, "--hue-list", "1,2"}, write_fault_png},
      {{"hue-sheet", hues_, full_png_}, write_fault_png},
      {{"decode", unreadable_, dir_.File("out.bmp")}, read_fault},
      {{"render", unreadable_, dir_.File("out.bmp")}, read_fault},
      {{"sheet", unreadable_, dir_.File("out.png"), "--hues", hues_, "--hue-list", "1"},
       read_fault},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0]);
    const CliRun run = RunCliWith(c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.err);
  }
  EXPECT_FALSE(fs::exists(dir_.File("out.bmp")));
  EXPECT_FALSE(fs::exists(dir_.File("out.png")));
}

// batch reports an item by its input; a write that fails names the output.
TEST_F(StreamFaultsTest, BatchNamesTheOutputAWriteFailedOn) {
  const std::string out = dir_.File("out");
  fs::create_directory(out);
  fs::create_symlink("/dev/full", out + "/item.bmp");
  const CliRun run = RunCliWith({"batch", item_, "--out", out});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, item_ + ": Stream write error writing \"" + out + "/item.bmp\".\n");
  EXPECT_EQ(run.out, "0 of 1 items written to " + out + ", 1 failed\n");
}

// A file that is replaced through a temporary keeps its old bytes, and the
// temporary goes, when the disk fills (a file size limit stands in for it).
TEST_F(StreamFaultsTest, AFullDiskKeepsTheOldFileAndLeavesNothingBehind) {
  const std::string out = dir_.File("old.bmp");
  const std::vector<std::uint8_t> old_bytes(10, 7);
  testing::WriteFile(out, old_bytes);
  fs::permissions(dir_.path(), fs::perms::all);  // the child may run as nobody
  fs::permissions(out, fs::perms::all);
  const std::set<std::string> names_before = testing::NamesIn(dir_.path());
  const CliRun run = testing::RunCliInChild({"render", item_, out}, true);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "Stream write error writing \"" + out + "\".\n");
  EXPECT_EQ(testing::ReadFile(out), old_bytes);
  EXPECT_EQ(testing::NamesIn(dir_.path()), names_before);
}

}  // namespace
}  // namespace tarvelin

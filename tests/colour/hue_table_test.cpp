// SPDX-License-Identifier: MIT
#include "colour/hue_table.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef _WIN32
#include <windows.h>
#endif

#include <filesystem>

#include "base/error.h"
#include "support/hue_fixture.h"
#include "support/skip_on_windows.h"

namespace tarvelin {
namespace {

using testing::LoadedTable;
using testing::OffsetWord;
using testing::OffsetWordHueFile;
using testing::TempDir;

// Hues are numbered from 1, eight to a block of 708 bytes: 4 bytes, then eight entries of 88 bytes
// whose shades take two bytes each. OffsetWord gives the word expected at an offset, so comparing
// words checks where HueColor reads.
TEST(HueTableTest, FullFileLooksUpTheWordAtEachHuesOffset) {
  TempDir dir;
  const HueTable table = LoadedTable(dir, OffsetWordHueFile(265500));
  ASSERT_TRUE(table.HuesLoaded());
  EXPECT_EQ(table.HueGroupCount(), 375);
  EXPECT_EQ(table.HueCount(), 3000);

  struct Case {
    int hue;
    int shade;
    std::size_t offset;
  };
  // Hue 3000 has index 2999, which is entry 7 of block 374: 374 * 708 + 4 + 7 * 88 + 31 * 2 =
  // 265474.
  const Case cases[] = {
      {1, 0, 4},           // block 0, entry 0
      {8, 0, 4 + 7 * 88},  // block 0, entry 7
      {9, 0, 712},         // block 1, entry 0
      {3000, 31, 265474},  // block 374, entry 7, shade 31
      {1, 40, 4 + 62},     // a shade past 31 counts as 31
  };
  for (const Case& c : cases) {
    EXPECT_EQ(table.HueColor(c.hue, c.shade), OffsetWord(c.offset)) << c.hue << "/" << c.shade;
  }
}

TEST(HueTableTest, LookupsWithoutAnEntryYieldZero) {
  TempDir dir;
  const HueTable table = LoadedTable(dir, OffsetWordHueFile(265500));
  // 3001 is one past the last hue, and INT32_MIN is where taking one from the hue number would
  // overflow. The first pair is spelled out because bare braces cannot give the list its element
  // type.
  for (auto [hue, shade] : {std::pair{3001, 0}, {0, 5}, {-1, 0}, {1, -1}, {INT32_MIN, INT32_MIN}}) {
    EXPECT_EQ(table.HueColor(hue, shade), 0) << hue << "/" << shade;
  }
  EXPECT_EQ(HueTable().HueColor(1, 0), 0) << "before loading";
}

TEST(HueTableTest, ReadsWholeBlocksOnly) {
  struct Case {
    std::size_t size;
    int groups;
  };
  // 1000 bytes hold one block with 292 left over, 700 hold none and 1416 exactly two. An empty
  // file still counts as loaded.
  for (const Case c : {Case{1000, 1}, Case{700, 0}, Case{0, 0}, Case{1416, 2}}) {
    TempDir dir;
    const HueTable table = LoadedTable(dir, OffsetWordHueFile(c.size));
    EXPECT_TRUE(table.HuesLoaded()) << c.size;
    EXPECT_EQ(table.HueGroupCount(), c.groups) << c.size;
    EXPECT_EQ(table.HueCount(), c.groups * 8) << c.size;
    // Hue 9 opens the second block, so only the two-block file has a colour for it.
    EXPECT_EQ(table.HueColor(9, 0), c.groups > 1 ? OffsetWord(712) : 0) << c.size;
  }
}

TEST(HueTableTest, NamesStopAtTheFirstZeroAndShowOtherBytesOutsideAsciiAsQuestionMarks) {
  // Colour words that are not zero: a name that runs on past its field shows them.
  std::vector<std::uint8_t> file = OffsetWordHueFile(2 * 708);
  struct Case {
    int hue;
    std::string bytes;  // the name field as the file holds it
    std::string name;
  };
  // Hues 8 and 9 lie on either side of the border between the blocks, and 16 is the last entry.
  // 0x7F and 0x01 are ASCII but not printable; they become question marks too, while the space
  // stays.
  const Case cases[] = {
      {1, "Dark Red", "Dark Red"},
      {2, "Twenty Bytes Exactly", "Twenty Bytes Exactly"},  // no terminator
      {8, std::string("Ab\0junk", 7), "Ab"},                // bytes after the zero are ignored
      {9, "Caf\xe9 \x7f\x01\xff", "Caf? ???"},
      {10, "", ""},
      {16, "~Last~", "~Last~"},
  };
  for (const Case& c : cases) testing::SetHueName(file, c.hue, c.bytes);
  TempDir dir;
  const HueTable table = LoadedTable(dir, file);
  for (const Case& c : cases) EXPECT_EQ(table.HueName(c.hue), c.name) << c.hue;
  for (const int n : {0, -1, 17}) EXPECT_EQ(table.HueName(n), "") << n;
  EXPECT_EQ(HueTable().HueName(1), "") << "before loading";
}

TEST(HueTableTest, MissingFileLeavesTableNotLoadedSilently) {
  TempDir dir;
  HueTable table;
  EXPECT_NO_THROW(table.LoadHues(dir.File("hues.mul")));
  EXPECT_FALSE(table.HuesLoaded());
}

TEST(HueTableTest, FileThatCannotBeOpenedRaisesCannotOpenFile) {
  TempDir dir;
  const std::string path = dir.File("hues.mul");
  // A directory at the path exists but cannot be read as a file, so unlike a missing file it must
  // raise an error.
  std::filesystem::create_directory(path);
  HueTable table;
  try {
    table.LoadHues(path);
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(std::string(error.what()), "Cannot open file \"" + path + "\". Is a directory");
  }
  EXPECT_FALSE(table.HuesLoaded());
}

TEST(HueTableTest, APipeWithoutAWriterLoadsAsAnEmptyFileInsteadOfHanging) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no FIFOs";
#else
  TempDir dir;
  const std::string path = dir.File("hues.mul");
  ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
  // A hang fails the test instead of stopping the run.
  ::alarm(20);
  HueTable table;
  // The alarm is cleared right after the load, or it would end a later test of the same process.
  table.LoadHues(path);
  ::alarm(0);
  EXPECT_TRUE(table.HuesLoaded());
  EXPECT_EQ(table.HueCount(), 0);
#endif
}

TEST(HueTableTest, ProgramHuesPathIsBesideTheRunningProgram) {
#ifdef _WIN32
  wchar_t name[MAX_PATH];
  ASSERT_GT(::GetModuleFileNameW(nullptr, name, MAX_PATH), 0u);
  const std::filesystem::path exe(name);
#else
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
#endif
  EXPECT_EQ(ProgramHuesPath(), (exe.parent_path() / "hues.mul").string());
}

TEST(HueTableTest, AHugeSparseFileReadsOnlyTheBlocksHueNumbersReach) {
  TARVELIN_SKIP_ON_WINDOWS("the C runtime fills a grown file with zeros instead of a hole");
  TempDir dir;
  const std::string path = dir.File("hues.mul");
  testing::WriteFile(path, OffsetWordHueFile(708));
  // 300 GiB of holes: reading it whole would need that much memory.
  std::filesystem::resize_file(path, std::uint64_t{300} << 30);
  HueTable table;
  table.LoadHues(path);
  ASSERT_TRUE(table.HuesLoaded());
  // The file has room for some 455 million blocks; the count stops at 2048, which is 16384 hues.
  EXPECT_EQ(table.HueGroupCount(), 2048);
  EXPECT_EQ(table.HueColor(1, 0), OffsetWord(4));
  // The last hue within reach lies in the hole, which reads as zeros.
  EXPECT_EQ(table.HueColor(16384, 31), 0);
}

}  // namespace
}  // namespace tarvelin

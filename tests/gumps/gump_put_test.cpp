// SPDX-License-Identifier: MIT
#include "gumps/write/gump_put.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#ifndef _WIN32
#include <sys/wait.h>
#endif
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "base/error.h"
#include "base/file_lock.h"
#include "gumps/client_fixture.h"
#include "gumps/decode/gump_art.h"
#include "gumps/decode/gump_rows.h"
#include "gumps/decode/ranking_transform.h"
#include "gumps/write/gump_encode.h"
#include "gumps/write/ranking_encode.h"
#include "support/write_in_child.h"

namespace tarvelin::testing {
namespace {

// Puts gumps into client folders with GumpPut and checks what is on disk afterwards, down to the
// byte. A test builds a folder in one of several layouts, takes a snapshot of its files or of its
// gumps as the model reads them, runs the put and compares. The model and the fixtures' own
// encoders serve as a second opinion beside GumpArt. Failures come from the step callback that
// GumpPut accepts, which can throw, end a child process or alter a file between two writes, and
// from locks, file modes and a size limit. Backups are checked along with the containers.
GumpWords Striped(int width, int height, int seed) {
  GumpWords gump = Words(width, height, {});
  for (int i = 0; i < width * height; ++i) {
    // Mixes transparent words, single words and runs of two. With seed 1 the words start 0, 1, 38,
    // 0, 75, 75: every third is 0, and halving i gives words 4 and 5 the same value. The mask
    // keeps bit 15 clear.
    gump.words.push_back(static_cast<ColorWord15>(i % 3 == 0 ? 0 : (i / 2 * 37 + seed) & 0x7FFF));
  }
  return gump;
}

// The ids leave gaps on purpose: the tests put new gumps at 3, 4, 7 and 8, and 40 and 300 lie past
// the last id, 12.
std::map<std::int32_t, GumpWords> FiveGumps() {
  return {{1, Striped(3, 2, 1)},
          {2, SampleGump()},
          {5, Striped(7, 4, 5)},
          {9, Striped(2, 9, 9)},
          {12, Striped(5, 5, 12)}};
}

// A client folder of one layout, read through the model.
struct Layout {
  // The name ends up in the test's name, build fills an empty folder, and uop selects which files
  // the model reads and which path the error texts must name.
  const char* name;
  std::function<void(const TempDir&)> build;
  bool uop;
};

// The order matters: kChanges picks its layouts from this array by index, so a new one belongs at
// the end, or the indices there have to move with it.
const Layout kLayouts[] = {
    {"mul", [](const TempDir& dir) { WriteMul(dir, FiveGumps()); }, false},
    {"uop_stored", [](const TempDir& dir) { WriteUop(dir, FiveGumps(), GumpCompression::kStored); },
     true},
    {"uop_ranked",
     [](const TempDir& dir) { WriteUop(dir, FiveGumps(), GumpCompression::kZlibRanked); }, true},
    {"uop_blocks_of_two",
     [](const TempDir& dir) {
       // Five gumps at two entries a block take three blocks, so a lookup or a replacement has to
       // follow the chain of blocks.
       WriteUop(dir, FiveGumps(), GumpCompression::kStored, {.entries_per_block = 2});
     },
     true},
    {"uop_full_block",
     [](const TempDir& dir) {
       // Two gumps fill the single block of two, so a further id finds no slot and needs a new
       // block.
       WriteUop(dir, {{1, Striped(3, 2, 1)}, {2, SampleGump()}}, GumpCompression::kZlibRanked,
                {.entries_per_block = 2});
     },
     true},
    {"uop_unused_slots",
     [](const TempDir& dir) {
       WriteUop(dir, FiveGumps(), GumpCompression::kStored,
                {.entries_per_block = 3, .unused_slots = 1});
     },
     true},
};

// Reads the files from disk at each call, so the result reflects what has been written so far and
// nothing cached. Empty when the container holds no such gump.
std::optional<ModelGump> ReadModel(const TempDir& dir, bool uop, std::int32_t id) {
  if (uop) return ModelUopGump(ReadFile(dir.File("gumpartLegacyMUL.uop")), id);
  return ModelMulGump(ReadFile(dir.File("gumpidx.mul")), ReadFile(dir.File("gumpart.mul")), id);
}

// Every gump id 0..max as the model reads it.
std::map<std::int32_t, std::optional<ModelGump>> AllGumps(const TempDir& dir, bool uop,
                                                          std::int32_t max = 400) {
  // The default limit of 400 takes in id 300, the highest that the tests put, so gumps that appear
  // where none belong are noticed as well.
  std::map<std::int32_t, std::optional<ModelGump>> gumps;
  for (std::int32_t id = 0; id <= max; ++id) gumps[id] = ReadModel(dir, uop, id);
  return gumps;
}

// Two absent gumps are equal, and an absent one differs from any present one. The stored bytes
// count too: an entry coded afresh to the same words is a change, which is how a rewrite of an
// untouched gump is caught.
bool SameModel(const std::optional<ModelGump>& a, const std::optional<ModelGump>& b) {
  if (!a || !b) return a.has_value() == b.has_value();
  return a->stored == b->stored && a->words.words == b->words.words &&
         a->words.width == b->words.width && a->words.height == b->words.height;
}

// Comparing two of these snapshots also compares the names, so a backup or a leftover file shows
// as a difference even when the containers are unchanged.
std::map<std::string, Bytes> FilesOf(const TempDir& dir) {
  std::map<std::string, Bytes> files;
  for (const std::string& name : NamesIn(dir.path())) files[name] = ReadFile(dir.File(name));
  return files;
}

std::string ContainerOf(const TempDir& dir, bool uop) {
  return dir.File(uop ? "gumpartLegacyMUL.uop" : "gumpart.mul");
}

TEST(GumpEncodeTest, WordsAreTheTopFiveBitsAndWordZeroIsTransparent) {
  TBitmap32 picture(5, 1);
  // In order: alpha 0 gives word 0 whatever the colour; 7 >> 3 = 0 in each channel, so a nearly
  // black opaque pixel turns transparent too; 8 >> 3 = 1 gives 1 << 10 = 0x0400; half-transparent
  // white counts as fully drawn; and 0x84, 0x42, 0x21 give 16, 8 and 4, one for each five-bit
  // field.
  const TColor32 pixels[] = {Color32(200, 100, 50, 0), Color32(7, 7, 7, 255), Color32(8, 0, 0, 255),
                             Color32(255, 255, 255, 128), Color32(0x84, 0x42, 0x21, 255)};
  std::copy(std::begin(pixels), std::end(pixels), picture.Bits());
  EXPECT_EQ(GumpWordsOfPicture(picture).words,
            (std::vector<ColorWord15>{0, 0, 0x0400, 0x7FFF, 0x4000 | 0x0100 | 0x0004}));
}

TEST(GumpEncodeTest, RowsDecodeToTheWordsWithOnePairPerChange) {
  for (const GumpWords& gump :
       {SampleGump(), Striped(1, 1, 0), Striped(9, 3, 4), Words(3, 2, {0, 0, 0, 7, 7, 7})}) {
    const Bytes rows = EncodeGumpRows(gump);
    // Decoding alone would accept a row split into more runs than needed. Equality with the
    // fixture's encoder pins down the exact bytes.
    EXPECT_EQ(rows, GumpRowData(gump));
    EXPECT_EQ(DecodeGumpRows(rows, gump.width, gump.height, {"t", 0}).words, gump.words);
  }
}

TEST(GumpEncodeTest, RefusesSizesNoGumpCanHave) {
  // Zero on either side, one past the 16-bit limit on either side, and a pair whose sides are each
  // within the limit but whose 400,000,000 pixels are too many.
  const std::pair<std::int64_t, std::int64_t> sizes[] = {
      {0, 5}, {5, 0}, {65536, 1}, {1, 65536}, {20000, 20000}};
  for (const auto& [width, height] : sizes) {
    EXPECT_THROW(CheckGumpSides(width, height), Error) << width << " x " << height;
  }
  EXPECT_NO_THROW(CheckGumpSides(65535, 1));
}

TEST(RankingEncodeTest, UndoesToTheDataAndMatchesTheFormatsEncoding) {
  // The empty input, a single byte, one repeated value, a repeating pattern with a zero at its
  // end, and the data of a real gump.
  const Bytes inputs[] = {
      {}, {7}, {1, 1, 1, 1}, {3, 1, 2, 3, 1, 2, 9, 9, 0}, UopGumpData(Striped(40, 30, 3))};
  for (const Bytes& data : inputs) {
    const Bytes coded = ApplyRankingTransform(data);
    EXPECT_EQ(coded, RankingTransform(data));
    EXPECT_EQ(UndoRankingTransform(coded, {"t", 0}), data);
  }
}

class GumpPutLayoutTest : public ::testing::TestWithParam<Layout> {};

INSTANTIATE_TEST_SUITE_P(Layouts, GumpPutLayoutTest, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

// New ids, a replaced one and one past a MUL index's end, put one after
// another in one run: each reads back through the reader and the model, every
// other gump stays byte for byte, and one backup holds the files as they were.
TEST_P(GumpPutLayoutTest, PutGumpsReadBackAndLeaveTheOthers) {
  const Layout& layout = GetParam();
  TempDir dir;
  layout.build(dir);
  const std::map<std::string, Bytes> before = FilesOf(dir);
  auto expected = AllGumps(dir, layout.uop);
  // Gump 2 is put twice: the second time replaces an entry that this same run wrote and brings
  // back its first content. Id 8 gets a gump of a single word, which is 0 and so transparent
  // throughout.
  const std::pair<std::int32_t, GumpWords> puts[] = {{7, Striped(6, 5, 70)},
                                                     {2, Striped(4, 4, 20)},
                                                     {300, Striped(3, 3, 30)},
                                                     {8, Striped(1, 1, 80)},
                                                     {2, SampleGump()}};
  GumpPut put(dir.path().string());
  for (const auto& [id, gump] : puts) {
    // Put returns whether the id held a gump before. The expectation is read before it is updated
    // further down, so the second put of 2 and the first both expect true.
    EXPECT_EQ(put.Put(id, gump), expected[id].has_value()) << id;
    const std::optional<ModelGump> model = ReadModel(dir, layout.uop, id);
    ASSERT_TRUE(model) << id;
    EXPECT_EQ(model->words.words, gump.words);
    EXPECT_NE(model->compression, 1);
    expected[id] = model;
    // Opens a fresh reader while the GumpPut is still alive, so each put must be complete on disk
    // when it returns, not only when the run ends.
    EXPECT_EQ(GumpArt::OpenFolder(dir.path().string()).ReadGumpWords(id).words, gump.words);
  }
  const auto after = AllGumps(dir, layout.uop);
  for (const auto& [id, gump] : expected) EXPECT_TRUE(SameModel(after.at(id), gump)) << id;
  // One backup for each file, two for MUL and one for UOP, however many puts were made. The
  // backups hold the state before the first put, not the one between two puts.
  ASSERT_EQ(put.Backups().size(), before.size());
  for (const auto& [name, bytes] : before) EXPECT_EQ(ReadFile(dir.File(name + ".bak")), bytes);
}

TEST(GumpPutTest, StoresAsMostEntriesAre) {
  for (const GumpCompression compression :
       {GumpCompression::kStored, GumpCompression::kZlibRanked}) {
    TempDir dir;
    WriteUop(dir, FiveGumps(), compression);
    // The new entry takes the compression that the container's entries have. The temporary GumpPut
    // is destroyed at the end of this statement, before the model reads the file.
    GumpPut(dir.path().string()).Put(40, Striped(8, 8, 1));
    EXPECT_EQ(ReadModel(dir, true, 40)->compression, static_cast<int>(compression));
  }
}

TEST(GumpPutTest, EachRunBacksUpBesideTheLastBackup) {
  TempDir dir;
  WriteMul(dir, FiveGumps());
  const Bytes first = ReadFile(dir.File("gumpart.mul"));
  GumpPut(dir.path().string()).Put(3, SampleGump());
  const Bytes second = ReadFile(dir.File("gumpart.mul"));
  GumpPut again(dir.path().string());
  again.Put(4, SampleGump());
  // The second run finds the name with .bak taken and moves on to .bak.1, so the first run's
  // backup keeps the oldest state. The index is listed before the art file.
  EXPECT_EQ(again.Backups(), (std::vector<std::string>{dir.File("gumpidx.mul.bak.1"),
                                                       dir.File("gumpart.mul.bak.1")}));
  EXPECT_EQ(ReadFile(dir.File("gumpart.mul.bak")), first);
  EXPECT_EQ(ReadFile(dir.File("gumpart.mul.bak.1")), second);
}

TEST(GumpPutTest, BothContainersWriteTheOneReadAndSaySo) {
  TempDir dir;
  WriteMul(dir, FiveGumps());
  WriteUop(dir, FiveGumps(), GumpCompression::kStored);
  const Bytes idx = ReadFile(dir.File("gumpidx.mul"));
  GumpPut put(dir.path().string());
  put.Put(5, SampleGump());
  EXPECT_EQ(put.Paths(), std::vector<std::string>{dir.File("gumpartLegacyMUL.uop")});
  EXPECT_NE(put.FolderNote().find("also holds gumpidx.mul and gumpart.mul"), std::string::npos);
  // The MUL pair beside the container is left alone, although it too holds a gump 5.
  EXPECT_EQ(ReadFile(dir.File("gumpidx.mul")), idx);
  EXPECT_EQ(ReadModel(dir, true, 5)->words.words, SampleGump().words);
}

// What is refused before anything is written: the files stay and no backup is made.
TEST(GumpPutTest, RefusesBadInputBeforeWriting) {
  struct Case {
    const char* name;
    std::int32_t id;
    GumpWords gump;
    const char* message;
  };
  // The ids lie just outside the range at both ends. The wide gump has all of its 65536 words, so
  // its width is the only reason to refuse it.
  const Case cases[] = {
      {"negative id", -1, SampleGump(), "Gump ids are 0..65535, not -1"},
      {"id past 16 bits", 65536, SampleGump(), "Gump ids are 0..65535, not 65536"},
      {"too wide", 3, Words(65536, 1, std::vector<ColorWord15>(65536, 1)),
       "The item of 65536 x 1 pixels cannot be a gump: a gump's sides are at most 65535 pixels"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    WriteMul(dir, FiveGumps());
    const auto before = FilesOf(dir);
    try {
      GumpPut(dir.path().string()).Put(c.id, c.gump);
      ADD_FAILURE() << c.name;
    } catch (const Error& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
    // The snapshot includes the names, so a backup made before the refusal would fail here.
    EXPECT_EQ(FilesOf(dir), before) << c.name;
  }
}

TEST(GumpPutTest, RefusesContainersThatCannotBeWritten) {
  TempDir dir;
  WriteUop(dir, FiveGumps(), GumpCompression::kStored);
  const std::string folder = dir.path().string();
  {
    // Held until the end of this block, so that the lock is gone before the later cases open the
    // same container.
    const LockedFile held(dir.File("gumpartLegacyMUL.uop"));
    EXPECT_THROW(
        {
          try {
            // The constructor alone has to refuse, without a Put. The error is caught to check its
            // text and then thrown on, so that EXPECT_THROW still sees it.
            GumpPut put(folder);
          } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find("in use by another program"),
                      std::string::npos);
            throw;
          }
        },
        Error);
  }
#ifndef _WIN32  // file modes, and a child as another user
  ::chmod(dir.File("gumpartLegacyMUL.uop").c_str(), 0444);
  ::chmod(dir.path().c_str(), 0755);
  // Root may write to a file whatever its mode, so this check depends on the child running as
  // another user.
  const std::string read_only = WriteInChild([&] { GumpPut put(folder); }, false);
  EXPECT_NE(read_only.find("Cannot open file"), std::string::npos) << read_only;
  ::chmod(dir.File("gumpartLegacyMUL.uop").c_str(), 0644);
#endif

  Bytes broken = ReadFile(dir.File("gumpartLegacyMUL.uop"));
  broken[0] = 'X';
  WriteFile(dir.File("gumpartLegacyMUL.uop"), broken);
  EXPECT_THROW(GumpPut put(folder), Error);
  // None of the refused attempts may leave a backup behind: the container is still the only name
  // in the folder.
  EXPECT_EQ(NamesIn(dir.path()), std::set<std::string>{"gumpartLegacyMUL.uop"});
}

// Puts that take each way through the writes: a new MUL record, one past the
// index's end, a replaced UOP entry, a free slot, a new block.
struct Change {
  const char* name;
  // This index must match the layout that the change is about: uop_free_slot needs the one with an
  // unused slot (5), and uop_new_block the one whose only block is full (4).
  int layout;  // in kLayouts
  std::int32_t id;
};
const Change kChanges[] = {
    {"mul_new", 0, 7},       {"mul_past_end", 0, 300}, {"uop_replace", 2, 5},
    {"uop_free_slot", 5, 7}, {"uop_new_block", 4, 7},
};

class GumpPutFaultTest : public ::testing::TestWithParam<Change> {};

INSTANTIATE_TEST_SUITE_P(Changes, GumpPutFaultTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// A write that fails at any step (a full disk) leaves every file byte for byte
// as it was, the backup made.
TEST_P(GumpPutFaultTest, AFailedStepLeavesTheFilesAsTheyWere) {
  const Change& change = GetParam();
  const Layout& layout = kLayouts[change.layout];
  // The number of steps is not fixed here. Each round builds a new folder and fails one step
  // later, until a put gets through without reaching the failing step.
  for (int failing = 1;; ++failing) {
    TempDir dir;
    layout.build(dir);
    const auto before = FilesOf(dir);
    bool reached = false;
    GumpPut put(dir.path().string(), [&](int step) {
      if (step == failing) {
        reached = true;
        throw Error("Stream write error");
      }
    });
    try {
      put.Put(change.id, Striped(5, 4, 1));
    } catch (const Error& error) {
      // The error must keep the cause and add that the container is unchanged; for MUL it names
      // the art file, not the index.
      EXPECT_EQ(std::string(error.what()),
                "Stream write error; \"" + ContainerOf(dir, layout.uop) + "\" is as it was");
    }
    // In this last round the put has succeeded, so the files rightly differ from the snapshot and
    // must not be compared.
    if (!reached) break;
    for (const auto& [name, bytes] : before) {
      EXPECT_EQ(ReadFile(dir.File(name)), bytes) << name << " step " << failing;
      EXPECT_EQ(ReadFile(dir.File(name + ".bak")), bytes) << name << " step " << failing;
    }
  }
}

// A process that ends at any step leaves files that read every gump as before
// or every gump as after.
TEST_P(GumpPutFaultTest, ACrashAtAnyStepReadsAsBeforeOrAfter) {
#ifdef _WIN32
  GTEST_SKIP() << "the crash is a forked child killed at each step";
#else
  const Change& change = GetParam();
  const Layout& layout = kLayouts[change.layout];
  const GumpWords gump = Striped(5, 4, 1);
  TempDir done;
  layout.build(done);
  // The two permitted outcomes, taken from one uninterrupted put in a folder of its own.
  const auto before = AllGumps(done, layout.uop);
  GumpPut(done.path().string()).Put(change.id, gump);
  const auto after = AllGumps(done, layout.uop);
  // A crash number beyond the last step is harmless: the child then completes the put and the
  // files read as after.
  for (int crash = 1; crash < 12; ++crash) {
    TempDir dir;
    layout.build(dir);
    const pid_t pid = ::fork();
    if (pid == 0) {
      GumpPut put(dir.path().string(), [&](int step) {
        // Ending with _exit runs no destructors, so GumpPut cannot undo anything on the way out,
        // and the child's copy of the TempDir does not delete the folder that the parent is about
        // to read.
        if (step == crash) ::_exit(0);
      });
      put.Put(change.id, gump);
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    const auto now = AllGumps(dir, layout.uop);
    bool as_before = true, as_after = true;
    for (const auto& [id, gump] : now) {
      // Each flag survives only if every id agrees with its side. A file with some gumps from
      // before and some from after clears both and fails, even if each gump is readable.
      as_before &= SameModel(gump, before.at(id));
      as_after &= SameModel(gump, after.at(id));
    }
    EXPECT_TRUE(as_before || as_after) << "crash at step " << crash;
  }
#endif
}

// The disk fills for real (a file size limit) while the gump is appended.
TEST(GumpPutTest, AFullDiskLeavesTheContainerAsItWas) {
#ifdef _WIN32
  GTEST_SKIP() << "the disk is filled by a file size limit in a forked child";
#else
  TempDir dir;
  WriteUop(dir, {{1, Striped(40, 20, 1)}}, GumpCompression::kStored);
  const Bytes before = ReadFile(dir.File("gumpartLegacyMUL.uop"));
  ASSERT_LT(before.size(), 4096u);
  ::chmod(dir.path().c_str(), 0777);
  ::chmod(dir.File("gumpartLegacyMUL.uop").c_str(), 0666);
  // The gump has 50 runs in each of its 40 rows, 2,000 in all, so the append is far larger than
  // the container it goes into.
  const std::string message =
      WriteInChild([&] { GumpPut(dir.path().string()).Put(2, Striped(60, 40, 2)); }, true);
  EXPECT_NE(message.find("Stream write error"), std::string::npos) << message;
  EXPECT_EQ(ReadFile(dir.File("gumpartLegacyMUL.uop")), before);
  EXPECT_EQ(ReadFile(dir.File("gumpartLegacyMUL.uop.bak")), before);
#endif
}

// Bytes that change under the writer (another program, a failing disk) show
// in the read-back: the backup is put back and the run ends.
TEST(GumpPutTest, AGumpThatReadsBackOtherwiseRestoresTheBackup) {
  TempDir dir;
  WriteMul(dir, FiveGumps());
  const auto before = FilesOf(dir);
  GumpPut put(dir.path().string(), [&](int step) {
    // The change has to come after the new gump's rows were appended, because it counts back from
    // the end of the art file. If the steps are renumbered, this number has to follow.
    if (step != 4) return;
    Bytes art = ReadFile(dir.File("gumpart.mul"));
    art[art.size() - 4] ^= 0x01;  // a colour word of the last row
    WriteFile(dir.File("gumpart.mul"), art);
  });
  try {
    put.Put(7, Striped(5, 4, 1));
    ADD_FAILURE();
  } catch (const Error& error) {
    EXPECT_NE(std::string(error.what()).find("differs from what was written; restored from"),
              std::string::npos)
        << error.what();
  }
  for (const auto& [name, bytes] : before) EXPECT_EQ(ReadFile(dir.File(name)), bytes) << name;
  // After a failed read-back the object refuses further puts, even of a valid gump; another
  // attempt needs a new GumpPut.
  EXPECT_THROW(put.Put(8, SampleGump()), Error);
}

}  // namespace
}  // namespace tarvelin::testing

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>

#include "base/utf8_path.h"
#include "files/bmp/bmp_writer.h"
#include "files/png/png_writer.h"
#include "support/cli_run.h"
#include "support/hue_fixture.h"
#include "support/path_text.h"
#include "support/pixels.h"
#include "support/skip_on_windows.h"
#include "support/temp_dir.h"

namespace tarvelin {
namespace {

namespace fs = std::filesystem;

using testing::BitmapOf;
using testing::CliRun;
using testing::NamesIn;
using testing::ReadFile;
using testing::Rgb;
using testing::RunCliWith;
using testing::TempDir;
using testing::WriteFile;

// A small item whose pixels depend on seed: greys that a hue recolours and a colour.
TBitmap32 ItemOf(int seed) {
  // Seeds stay below 24 so that v fits a byte: seed 23 gives 40 + 207 = 247, while seed 24 would
  // give 256 and wrap to 0.
  const auto v = static_cast<std::uint8_t>(40 + seed * 9);
  return BitmapOf(3, {Rgb(v, v, v), Rgb(200, v, 10), Rgb(128, 128, 128),  //
                      Rgb(0, 0, 0), Rgb(v, 0, v), Rgb(90, 90, 90)});
}

// The input folder holds two good items, a broken one, two files that batch passes over and a good
// item in a subfolder. A plain run therefore finds 3 items and a recursive one 4. The output
// folder is named but not created, so a test can tell from its absence that a refused batch wrote
// nothing.
class BatchCommandTest : public ::testing::Test {
 protected:
  BatchCommandTest() : items_(dir_.File("items")), out_(dir_.File("out")) {
    fs::create_directories(items_ + "/sub");
    WriteFile(items_ + "/good1.bmp", EncodeBmp32(ItemOf(1)));
    // The upper-case extension checks that item files are recognised whatever the case of their
    // ending.
    WriteFile(items_ + "/good2.PNG", EncodePng(ItemOf(2), PngChannels::kRgb));
    WriteFile(items_ + "/bad.bmp", {'B', 'M', 1, 2, 3});
    // Neither the text file nor the hidden picture counts as an item: the totals the tests expect
    // leave both out, and no error names them.
    WriteFile(items_ + "/notes.txt", {'h', 'i'});
    WriteFile(items_ + "/.hidden.bmp", EncodeBmp32(ItemOf(3)));
    WriteFile(items_ + "/sub/deep.bmp", EncodeBmp32(ItemOf(4)));
  }

  static CliRun Batch(std::vector<std::string> args) {
    args.insert(args.begin(), "batch");
    return RunCliWith(args);
  }

  // The bytes `render` writes for item with options.
  std::vector<std::uint8_t> Rendered(const std::string& item, const std::string& name,
                                     std::vector<std::string> options) const {
    // The picture goes beside the output folder, not into it, so that it does not show up among
    // the names batch wrote. Callers give name the extension of the file they compare with, and a
    // later call with the same name replaces the picture.
    const std::string file = dir_.File(name);
    std::vector<std::string> args = {"render", item, file};
    args.insert(args.end(), options.begin(), options.end());
    // This is EXPECT and not ASSERT because a fatal assertion can stand only in a function that
    // returns void.
    EXPECT_EQ(RunCliWith(args).status, 0);
    return ReadFile(file);
  }

  // A folder "many" of count items item0.bmp, item1.bmp...
  std::string ManyItems(int count) const {
    const std::string many = dir_.File("many");
    fs::create_directories(many);
    for (int i = 0; i < count; ++i) {
      // The index is also the seed, so the pictures differ from one another and an output written
      // under another item's name would be noticed.
      WriteFile(many + "/item" + std::to_string(i) + ".bmp", EncodeBmp32(ItemOf(i)));
    }
    return many;
  }

  // A hue file of ten blocks in the test's folder.
  std::string HueFile() const {
    const std::string hues = dir_.File("hues.mul");
    // A block of 708 bytes holds 8 hues, so ten blocks hold 80 and hue 33, which the tests ask
    // for, is among them.
    WriteFile(hues, testing::OffsetWordHueFile(708 * 10));
    return hues;
  }

  // What batch says of bad.bmp, which ends inside its header.
  std::string BadItemLine() const {
    // The path stands twice: batch puts the item in front, and the reader's own message names the
    // file again.
    return items_ + "/bad.bmp: Stream read error reading \"" + items_ + "/bad.bmp\".\n";
  }

  // dir_ must stay the first member: members are initialised in the order they are declared, and
  // the paths of the other two are made from it.
  TempDir dir_;
  std::string items_;
  std::string out_;
};

TEST_F(BatchCommandTest, RendersTheGoodFilesReportsTheBadOneAndFails) {
  const CliRun run = Batch({items_, "--out", out_, "--offset", "4,5", "--jobs", "3"});
  EXPECT_EQ(run.status, 1);
  // Both sides go through WithSlashes, since the paths in a message may come back with the
  // system's own separator.
  EXPECT_EQ(testing::WithSlashes(run.err), testing::WithSlashes(BadItemLine()));
  // One broken item makes the status 1 but does not stop the others: 3 found, 2 written, 1 failed.
  EXPECT_EQ(run.out, "2 of 3 items written to " + out_ + ", 1 failed\n");
  EXPECT_EQ(NamesIn(out_), (std::set<std::string>{"good1.bmp", "good2.bmp"}));
  EXPECT_EQ(ReadFile(out_ + "/good1.bmp"),
            Rendered(items_ + "/good1.bmp", "r.bmp", {"--offset", "4,5"}));
  EXPECT_EQ(ReadFile(out_ + "/good2.bmp"),
            Rendered(items_ + "/good2.PNG", "r.bmp", {"--offset", "4,5"}));
}

// Each worker thread draws the game view through a scene of its own.
TEST_F(BatchCommandTest, DrawsTheGameViewAsRenderDoesOnEveryThread) {
  const std::string many = ManyItems(12);
  const std::string hues = HueFile();
  const std::vector<std::string> options = {"--hues",      hues,         "--hue",    "33",
                                            "--game-view", "--full-hue", "--offset", "7,9"};
  // Twelve items over six jobs leave several for the threads to share out, so state left over from
  // an earlier item on a thread can show up as a difference from render.
  std::vector<std::string> args = {many, "--out", out_, "--jobs", "6"};
  args.insert(args.end(), options.begin(), options.end());
  ASSERT_EQ(Batch(args).status, 0);
  for (int i = 0; i < 12; ++i) {
    const std::string name = "item" + std::to_string(i) + ".bmp";
    EXPECT_EQ(ReadFile(out_ + "/" + name), Rendered(many + "/" + name, "r.bmp", options)) << name;
  }
  // The same item without the view, full hue and offset options must look different. Otherwise the
  // comparisons above would also pass if both commands ignored those options.
  EXPECT_NE(ReadFile(out_ + "/item0.bmp"),
            Rendered(many + "/item0.bmp", "r.bmp", {"--hues", hues, "--hue", "33"}));
}

TEST_F(BatchCommandTest, GoesIntoSubfoldersOnlyWhenRecursiveAndTakesFilesAsGiven) {
  struct Case {
    std::vector<std::string> args;
    std::set<std::string> written;
  };
  const Case cases[] = {
      {{items_ + "/sub", items_ + "/good1.bmp"}, {"deep.png", "good1.png"}},
      {{items_, "--recursive"}, {"deep.png", "good1.png", "good2.png"}},
      // An item found twice is rendered once.
      {{items_ + "/sub/deep.bmp", items_ + "/sub/../sub"}, {"deep.png"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    // Names left from the previous case would be counted as written by this one.
    fs::remove_all(out_);
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--out", out_, "--format", "png"});
    // The status is not checked here: the recursive case also meets bad.bmp and fails, yet the
    // good items must still be written.
    Batch(args);
    EXPECT_EQ(NamesIn(out_), c.written);
  }
  // This reads what the last case left behind, so a case added at the end has to write deep.png
  // too.
  EXPECT_EQ(ReadFile(out_ + "/deep.png"), Rendered(items_ + "/sub/deep.bmp", "r.png", {}));
}

TEST_F(BatchCommandTest, RefusesClashesAndOwnInputsBeforeWritingAnything) {
  fs::create_directories(dir_.File("other"));
  // Only the extension differs from items/good1.bmp. Both would become good1.bmp in the output
  // folder, as the output's name is the item's name with the ending of the chosen format.
  WriteFile(dir_.File("other/good1.png"), EncodePng(ItemOf(5), PngChannels::kRgb));
  // This one clashes with good2.PNG, but only once --recursive brings the subfolder in.
  WriteFile(items_ + "/sub/good2.bmp", EncodeBmp32(ItemOf(6)));
  const std::vector<std::uint8_t> good1 = ReadFile(items_ + "/good1.bmp");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // The last two cases send the output into the input folder, once by its plain path and once as
  // sub/.., so inputs have to be compared as files and not as text. The message keeps the spelling
  // the user gave. bad.bmp is refused as an input although it could not be read as a picture.
  const Case cases[] = {
      {{items_ + "/good1.bmp", dir_.File("other"), "--out", out_},
       "Both \"" + items_ + "/good1.bmp\" and \"" + dir_.File("other/good1.png") +
           "\" would be written to \"" + out_ + "/good1.bmp\"; rename one of them."},
      {{items_, "--recursive", "--out", out_},
       "Both \"" + items_ + "/good2.PNG\" and \"" + items_ +
           "/sub/good2.bmp\" would be written to \"" + out_ + "/good2.bmp\"; rename one of them."},
      {{items_, "--out", items_},
       "\"" + items_ + "/bad.bmp\" is one of the inputs; batch does not write over them."},
      {{items_ + "/good1.bmp", "--out", items_ + "/sub/.."},
       "\"" + items_ + "/sub/../good1.bmp\" is one of the inputs; batch does not write over them."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const CliRun run = Batch(c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(testing::WithSlashes(run.err), testing::WithSlashes(c.message + "\n"));
    EXPECT_EQ(run.out, "");
    // All outputs are checked before the output folder is made, so a refusal leaves no empty
    // folder behind.
    EXPECT_FALSE(fs::exists(out_));
    EXPECT_EQ(ReadFile(items_ + "/good1.bmp"), good1);
  }
}

// Links are told from files by the folder's listing and by a look at each
// output: a link found beside its file is one item, and an output that is a
// link to an input is refused.
TEST_F(BatchCommandTest, LinksToItemsAreTheItemsThemselves) {
  TARVELIN_SKIP_ON_WINDOWS("needs file links");
  fs::create_directories(dir_.File("linked"));
  fs::create_symlink(items_ + "/good1.bmp", dir_.File("linked/alias.bmp"));
  // The linked folder offers good1.bmp again under the name alias.bmp. One output named good1.bmp
  // shows that the item was taken once, under the name it was first given.
  ASSERT_EQ(Batch({items_ + "/good1.bmp", dir_.File("linked"), "--out", out_}).status, 0);
  EXPECT_EQ(NamesIn(out_), (std::set<std::string>{"good1.bmp"}));

  fs::remove_all(out_);
  fs::create_directories(out_);
  // Here the output path already exists and leads back to the input. Writing through it would
  // replace the very item being read, which the byte comparison at the end rules out.
  fs::create_symlink(items_ + "/sub/deep.bmp", out_ + "/deep.bmp");
  const CliRun run = Batch({items_ + "/sub", "--out", out_});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "\"" + out_ + "/deep.bmp\" is one of the inputs; batch does not write over them.\n");
  EXPECT_EQ(ReadFile(items_ + "/sub/deep.bmp"), EncodeBmp32(ItemOf(4)));
}

TEST_F(BatchCommandTest, OneJobAndManyWriteTheSameBytes) {
  const std::string many = ManyItems(24);
  const std::string hues = HueFile();
  for (const char* format : {"bmp", "png"}) {
    SCOPED_TRACE(format);
    const std::vector<std::string> options = {"--format", format,      "--hues",   hues, "--hue",
                                              "33",       "--preview", "--offset", "7,9"};
    std::vector<std::string> one = {many, "--out", dir_.File("one"), "--jobs", "1"};
    std::vector<std::string> eight = {many, "--out", dir_.File("eight"), "--jobs", "8"};
    one.insert(one.end(), options.begin(), options.end());
    eight.insert(eight.end(), options.begin(), options.end());
    ASSERT_EQ(Batch(one).status, 0);
    ASSERT_EQ(Batch(eight).status, 0);
    // The count is checked first, since two empty folders would also compare equal.
    ASSERT_EQ(NamesIn(dir_.File("one")).size(), 24u);
    EXPECT_EQ(NamesIn(dir_.File("one")), NamesIn(dir_.File("eight")));
    for (const std::string& name : NamesIn(dir_.File("one"))) {
      EXPECT_EQ(ReadFile(dir_.File("one/" + name)), ReadFile(dir_.File("eight/" + name))) << name;
    }
    // Without this the png round would find the bmp files still there and count 48 names instead
    // of 24.
    fs::remove_all(dir_.File("one"));
    fs::remove_all(dir_.File("eight"));
  }
}

TEST_F(BatchCommandTest, AFolderThatCannotBeReadIsReportedAndTheRestWritten) {
  TARVELIN_SKIP_ON_WINDOWS("needs a child process as another user (fork)");
  const std::string locked = items_ + "/locked";
  fs::create_directories(locked);
  // This picture must not turn up in any total: the folder cannot be listed, so the recursive case
  // still finds 4 items and reports the folder separately.
  WriteFile(locked + "/hidden_away.bmp", EncodeBmp32(ItemOf(7)));
  // The child runs as nobody when the tests run as root.
  for (const std::string& folder : {dir_.path().string(), items_, items_ + "/sub"}) {
    fs::permissions(folder, fs::perms::all);
  }
  // The folder is locked after its picture has been written, as nothing could be put into it by an
  // ordinary user afterwards.
  fs::permissions(locked, fs::perms::none);
  const std::string locked_message = "Cannot open folder \"" + locked + "\". Permission denied.\n";
  struct Case {
    std::vector<std::string> inputs;
    std::string err;
    std::string out;
    std::set<std::string> written;
  };
  // A folder that cannot be read is not a failed item: it has a count of its own in the summary.
  // It still makes the status 1, even in the second case, where all the items found were written.
  const Case cases[] = {
      {{items_, "--recursive"},
       locked_message + BadItemLine(),
       "3 of 4 items written to " + out_ + ", 1 failed, 1 folder not read\n",
       {"deep.bmp", "good1.bmp", "good2.bmp"}},
      // An input folder is reported by its own path, and the other inputs go on.
      {{locked, items_ + "/sub/deep.bmp"},
       locked_message,
       "1 of 1 items written to " + out_ + ", 1 folder not read\n",
       {"deep.bmp"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.inputs));
    fs::remove_all(out_);
    std::vector<std::string> args = {"batch"};
    args.insert(args.end(), c.inputs.begin(), c.inputs.end());
    args.insert(args.end(), {"--out", out_});
    // Root is not held back by permission bits, so in this process the locked folder could still
    // be read when the tests run as root.
    const CliRun run = testing::RunCliInChild(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(NamesIn(out_), c.written);
  }
  // The owner's rights are given back so that the folder can be listed and emptied when the test's
  // files are cleared away.
  fs::permissions(locked, fs::perms::owner_all);
}

// The output folder inside the walked one is no source of items, so the same
// batch can run again and writes the same files.
TEST_F(BatchCommandTest, AnOutFolderInsideTheInputIsLeftOutOfTheWalk) {
  const std::string inside = items_ + "/out";
  const CliRun first = Batch({items_, "--recursive", "--out", inside});
  // The second run names the same output folder through sub/.., and by now it holds pictures. If
  // the walk took them in, out/deep.bmp and sub/deep.bmp would both claim deep.bmp and the batch
  // would be refused.
  const CliRun second = Batch({items_, "--recursive", "--out", items_ + "/sub/../out"});
  EXPECT_EQ(testing::WithSlashes(first.err), testing::WithSlashes(BadItemLine()));
  EXPECT_EQ(testing::WithSlashes(first.out),
            testing::WithSlashes("3 of 4 items written to " + inside + ", 1 failed\n"));
  EXPECT_EQ(second.err, first.err);
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(NamesIn(inside), (std::set<std::string>{"deep.bmp", "good1.bmp", "good2.bmp"}));
}

// What a batch reports written is there once its process has ended: the new
// files, flushed together at the end, and a replaced one, flushed on its own.
TEST_F(BatchCommandTest, ThePicturesAreThereWhenAChildProcessThatWroteThemHasEnded) {
  TARVELIN_SKIP_ON_WINDOWS("needs a child process (fork)");
  const std::string many = ManyItems(16);
  fs::create_directories(out_);
  // An existing output of three bytes makes one of the sixteen a replacement, while the other
  // fifteen are new files.
  WriteFile(out_ + "/item3.bmp", {1, 2, 3});
  for (const std::string& folder : {dir_.path().string(), many, out_}) {
    fs::permissions(folder, fs::perms::all);  // the child may run as nobody
  }
  // The test process made this file, so a child running as another user needs it opened up as well
  // as the folders.
  fs::permissions(out_ + "/item3.bmp", fs::perms::all);
  const CliRun run = testing::RunCliInChild({"batch", many, "--out", out_, "--jobs", "4"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "16 of 16 items written to " + out_ + "\n");
  ASSERT_EQ(NamesIn(out_).size(), 16u);
  for (int i = 0; i < 16; ++i) {
    const std::string name = "item" + std::to_string(i) + ".bmp";
    EXPECT_EQ(ReadFile(out_ + "/" + name), Rendered(many + "/" + name, "r.bmp", {})) << name;
  }
}

// Names are UTF-8 on every system, so that a Czech item name reaches the
// output's name as it is rather than in some code page's letters.
TEST_F(BatchCommandTest, AnItemsNameKeepsItsLettersInTheOutputsName) {
  const std::string folder = dir_.File("předměty");
  // A plain std::string given to std::filesystem is read in the system's narrow encoding, which on
  // Windows need not be UTF-8. Utf8Path makes the encoding certain.
  fs::create_directories(Utf8Path(folder));
  WriteFile(folder + "/černá.png", EncodePng(ItemOf(5), PngChannels::kRgb));
  const CliRun run = Batch({folder, "--out", out_});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(NamesIn(Utf8Path(out_)), std::set<std::string>{"černá.bmp"});
  EXPECT_EQ(ReadFile(out_ + "/černá.bmp"), Rendered(folder + "/černá.png", "r.bmp", {}));
}

TEST_F(BatchCommandTest, AnUnreadableHueFileIsReportedOnceAndNothingIsWritten) {
  const std::string missing = dir_.File("missing.mul");
  const CliRun run = Batch({items_, "--out", out_, "--hues", missing, "--hue", "5"});
  EXPECT_EQ(run.status, 1);
  // bad.bmp is among the inputs, yet the hue file's error is the whole text: the hues are loaded
  // before any item is read, and not once for each item or thread.
  EXPECT_EQ(run.err, "Cannot open file \"" + missing + "\". No such file or directory.\n");
  EXPECT_FALSE(fs::exists(out_));
}

TEST_F(BatchCommandTest, AnOutFolderThatIsAFileIsAnError) {
  WriteFile(out_, {1});
  const CliRun run = Batch({items_ + "/good1.bmp", "--out", out_});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "Cannot create folder \"" + out_ + "\". Not a directory.\n");
}

TEST_F(BatchCommandTest, RefusesBadUsageWithoutWritingAnything) {
  // Each line breaks one rule of the command line: no output, no input, a missing value, an option
  // given twice, an unknown format, a job count of 0 or 257, an offset out of range, or an option
  // batch does not take.
  const std::vector<std::vector<std::string>> cases = {
      {items_},
      {"--out", out_},
      {items_, "--out"},
      {items_, "--out", out_, "--out", out_},
      {items_, "--out", out_, "--format", "gif"},
      {items_, "--out", out_, "--jobs", "0"},
      {items_, "--out", out_, "--jobs", "257"},
      {items_, "--out", out_, "--alpha"},
      {items_, "--out", out_, "--offset", "400,0"},
      {items_, "--out", out_, "--threads", "2"},
  };
  for (const std::vector<std::string>& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const CliRun run = Batch(args);
    // Status 2 marks a command line that was not understood, while 1 stands for a batch that was
    // understood and then failed.
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.starts_with("tarvelin-cli batch: ")) << run.err;
    EXPECT_NE(run.err.find("Usage: tarvelin-cli batch"), std::string::npos);
    EXPECT_FALSE(fs::exists(out_));
  }
}

}  // namespace
}  // namespace tarvelin

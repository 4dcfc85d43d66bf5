// SPDX-License-Identifier: MIT
// Live reload: the window follows its item file as a paint program rewrites it.
#include "app/features/file_watch_feature.h"

#include <QSignalSpy>
#include <filesystem>
#include <functional>

#include "app/features/file_watch/unfinished_bmp.h"
#include "files/bmp_fixture.h"
#include "window_fixture.h"

namespace tarvelin::testing {
namespace {

constexpr TColor32 kRed = Rgb(200, 0, 0);
constexpr TColor32 kBlue = Rgb(0, 0, 200);
constexpr TColor32 kGreen = Rgb(0, 150, 0);
constexpr int kWait = 5000;  // generous: the machine may be busy
const ReloadTiming kTiming;

// A 60 x 60 item of one colour, over the view's top-left corner.
TBitmap32 Item(TColor32 colour) { return Filled(60, 60, colour); }

// The same item as a 24-bit BMP, and as an RLE8 one, whose cut files the
// reader takes without an error.
std::vector<std::uint8_t> Item24(TColor32 colour) {
  std::vector<std::uint8_t> pixels;
  for (int i = 0; i < 60 * 60; ++i) {
    pixels.insert(pixels.end(),
                  {static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(colour >> 8),
                   static_cast<std::uint8_t>(colour >> 16)});
  }
  return BmpBytes({.width = 60, .height = 60, .pixels = pixels});
}
std::vector<std::uint8_t> ItemRle8(TColor32 colour) {
  std::vector<std::uint8_t> codes;
  for (int row = 0; row < 60; ++row) codes.insert(codes.end(), {60, 0, 0, 0});
  codes.insert(codes.end(), {0, 1});
  return BmpBytes({.width = 60,
                   .height = 60,
                   .bit_count = 8,
                   .compression = 1,
                   .colours_used = 1,
                   .between = LeBytes({colour & 0xFFFFFFu}),
                   .pixels = codes});
}
using ItemBytes = std::vector<std::uint8_t> (*)(TColor32);

std::vector<std::uint8_t> FirstHalf(const std::vector<std::uint8_t>& bytes) {
  return {bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2)};
}

TEST(UnfinishedBmpTest, IsABmpShorterThanItsHeaderOrItsRowsSay) {
  std::vector<std::uint8_t> no_file_size = Item24(kBlue);
  std::fill_n(no_file_size.begin() + 2, 4, 0);
  std::vector<std::uint8_t> rows_cut_no_file_size = FirstHalf(no_file_size);
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    bool unfinished;
  } kCases[] = {
      {"24-bit, whole", Item24(kBlue), false},
      {"24-bit, cut in its rows", FirstHalf(Item24(kBlue)), true},
      {"24-bit, cut, file size 0 (as some programs write it)", rows_cut_no_file_size, true},
      {"24-bit, whole, file size 0", no_file_size, false},
      {"RLE8, whole", ItemRle8(kBlue), false},
      {"RLE8, cut", FirstHalf(ItemRle8(kBlue)), true},
      {"32-bit, cut (the reader refuses it)", FirstHalf(EncodeBmp32(Item(kBlue))), true},
      {"no BMP", {'P', 'N', 'G', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false},
      {"headers cut (the reader reports it)",
       {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40},
       false},
      {"empty", {}, false},
  };
  TempDir dir;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    WriteFile(dir.File("item.bmp"), c.bytes);
    EXPECT_EQ(IsUnfinishedBmp(dir.File("item.bmp")), c.unfinished);
  }
  EXPECT_FALSE(IsUnfinishedBmp(dir.File("missing.bmp")));
}

class FileWatchFeatureTest : public WindowTest {
 protected:
  // Starts the window with item.bmp in kRed loaded and the watch made.
  void StartWatching() {
    reloads_.reset();
    watch_.reset();
    Start();
    item_ = WriteItem("item.bmp", Item(kRed));
    Load(item_);
    ASSERT_TRUE(form().Scene().ItemLoaded());
    watch_ = std::make_unique<FileWatchFeature>(form());
    reloads_ = std::make_unique<QSignalSpy>(watch_.get(), &FileWatchFeature::Reloaded);
  }

  // The two ways a program saves, public for a table of them.
 public:
  // Writes the item file in place, as most programs save.
  void WriteInPlace(TColor32 colour) { WriteFile(item_, EncodeBmp32(Item(colour))); }
  // Writes a new file beside it and renames it over the item file.
  void WriteAndRename(TColor32 colour) {
    const std::string temporary = dir_.File("item.bmp.part");
    WriteFile(temporary, EncodeBmp32(Item(colour)));
    std::filesystem::rename(temporary, item_);
  }

 protected:
  bool WaitForReloads(int count) {
    return QTest::qWaitFor([&] { return reloads_->count() >= count; }, kWait);
  }
  // Long enough for a change to have settled and been read several times over.
  static void WaitPastSettling() { QTest::qWait(static_cast<int>(kTiming.settle.count()) * 4); }

  TColor32 ShownItem() { return Shown(10, 10); }

  std::string item_;
  std::unique_ptr<FileWatchFeature> watch_;
  std::unique_ptr<QSignalSpy> reloads_;
};

TEST_F(FileWatchFeatureTest, ShowsTheFileAgainWhenItIsWrittenInPlaceOrReplaced) {
  const struct {
    const char* way;
    void (FileWatchFeatureTest::*write)(TColor32);
  } kWays[] = {{"in place", &FileWatchFeatureTest::WriteInPlace},
               {"renamed over", &FileWatchFeatureTest::WriteAndRename}};
  for (const auto& way : kWays) {
    SCOPED_TRACE(way.way);
    StartWatching();
    (this->*way.write)(kBlue);
    ASSERT_TRUE(WaitForReloads(1));
    EXPECT_EQ(ShownItem(), kBlue);
    // The file in the item file's place is watched now, whichever it is.
    (this->*way.write)(kGreen);
    ASSERT_TRUE(WaitForReloads(2));
    EXPECT_EQ(ShownItem(), kGreen);
    EXPECT_TRUE(dialogs_.errors.empty());
  }
}

TEST_F(FileWatchFeatureTest, QuickWritesAreReadOnceTheyHaveSettled) {
  StartWatching();
  for (TColor32 colour : {kBlue, kGreen, kBlue, kGreen}) {
    WriteInPlace(colour);
    Settle();  // the change is noticed, well within the settle time
  }
  ASSERT_TRUE(WaitForReloads(1));
  WaitPastSettling();
  EXPECT_EQ(reloads_->count(), 1);
  EXPECT_EQ(ShownItem(), kGreen);
}

TEST_F(FileWatchFeatureTest, AHalfWrittenFileIsReadAgainUntilItIsWhole) {
  StartWatching();
  QSignalSpy failed_reads(watch_.get(), &FileWatchFeature::ReadFailed);
  const std::vector<std::uint8_t> whole = EncodeBmp32(Item(kBlue));
  WriteFile(item_, {whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2)});
  ASSERT_TRUE(QTest::qWaitFor([&] { return failed_reads.count() >= 1; }, kWait));
  EXPECT_EQ(reloads_->count(), 0);
  EXPECT_EQ(ShownItem(), kRed);
  WriteFile(item_, whole);
  ASSERT_TRUE(WaitForReloads(1));
  EXPECT_EQ(ShownItem(), kBlue);
  EXPECT_TRUE(dialogs_.errors.empty()) << dialogs_.errors[0];
}

TEST_F(FileWatchFeatureTest, AHalfWrittenBmpThatReadsIsNeverShownUntilItIsWhole) {
  const struct {
    const char* what;
    ItemBytes bytes;
  } kKinds[] = {{"24-bit", &Item24}, {"RLE8", &ItemRle8}};
  for (const auto& kind : kKinds) {
    SCOPED_TRACE(kind.what);
    StartWatching();
    QSignalSpy failed_reads(watch_.get(), &FileWatchFeature::ReadFailed);
    WriteFile(item_, FirstHalf(kind.bytes(kBlue)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return failed_reads.count() >= 2; }, kWait));
    EXPECT_EQ(reloads_->count(), 0);
    EXPECT_EQ(ShownItem(), kRed);
    WriteFile(item_, kind.bytes(kBlue));
    ASSERT_TRUE(WaitForReloads(1));
    EXPECT_EQ(ShownItem(), kBlue);
    EXPECT_EQ(Shown(10, 59), kBlue) << "the last row, the first the file stores";
  }
}

TEST_F(FileWatchFeatureTest, AShortBmpShowsAsItReadsOnceTheReadsAreOver) {
  StartWatching();
  QSignalSpy failed_reads(watch_.get(), &FileWatchFeature::ReadFailed);
  WriteFile(item_, FirstHalf(Item24(kBlue)));
  ASSERT_TRUE(WaitForReloads(1));
  EXPECT_EQ(failed_reads.count(), kTiming.reads - 1);
  // The rows stored first are the bottom ones; the rest is black.
  EXPECT_EQ(Shown(10, 59), kBlue);
  EXPECT_EQ(form().Scene().OriginalLayer().Bitmap.Pixel(10, 0), kOpaqueBlack);
  EXPECT_TRUE(dialogs_.errors.empty()) << dialogs_.errors[0];
}

TEST_F(FileWatchFeatureTest, AFileThatStaysBrokenShowsItsErrorOnceAndKeepsTheImage) {
  StartWatching();
  WriteFile(item_, {'B', 'M', 1, 2, 3});
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs_.errors.empty(); }, kWait));
  QTest::qWait(static_cast<int>((kTiming.settle + kTiming.retry * kTiming.reads).count()));
  EXPECT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_EQ(ShownItem(), kRed);
  // Mended, it shows.
  WriteInPlace(kBlue);
  ASSERT_TRUE(WaitForReloads(1));
  EXPECT_EQ(ShownItem(), kBlue);
}

TEST_F(FileWatchFeatureTest, AFileThatGoesAwayKeepsItsImageUntilItComesBack) {
  StartWatching();
  std::filesystem::remove(item_);
  WaitPastSettling();
  EXPECT_EQ(ShownItem(), kRed);
  EXPECT_TRUE(dialogs_.errors.empty()) << dialogs_.errors[0];
  WriteInPlace(kBlue);
  ASSERT_TRUE(WaitForReloads(1));
  EXPECT_EQ(ShownItem(), kBlue);
}

TEST_F(FileWatchFeatureTest, ANameTheLoadDidNotReadTakesNothingOver) {
  StartWatching();
  const std::string other = dir_.File("other.bmp");
  // Confirmed in the dialog but missing: the load stops, the name is current.
  Load(other);
  ASSERT_EQ(form().Scene().ItemFile(), other);
  WriteFile(other, EncodeBmp32(Item(kBlue)));
  WriteInPlace(kGreen);
  WaitPastSettling();
  EXPECT_EQ(reloads_->count(), 0);
  EXPECT_EQ(ShownItem(), kRed);
  EXPECT_TRUE(dialogs_.errors.empty()) << dialogs_.errors[0];
  // The next load is followed again.
  Load(other);
  WriteFile(other, EncodeBmp32(Item(kGreen)));
  ASSERT_TRUE(WaitForReloads(1));
  EXPECT_EQ(ShownItem(), kGreen);
}

TEST_F(FileWatchFeatureTest, TheWindowsOwnExportIsNoChange) {
  StartWatching();
  // The export saves over the item file itself, the name the dialog proposes.
  dialogs_.answers.push_back(QString::fromStdString(item_));
  Click(form().btnSave);
  ASSERT_TRUE(dialogs_.errors.empty()) << dialogs_.errors[0];
  ASSERT_EQ(form().Scene().ItemFile(), item_);
  WaitPastSettling();
  EXPECT_EQ(reloads_->count(), 0);
  // The export leaves the body image; the item stays as it was shown.
  EXPECT_EQ(form().Scene().ItemLayer().Bitmap.Pixel(0, 0), kRed);
  // The file is still followed.
  WriteInPlace(kBlue);
  ASSERT_TRUE(WaitForReloads(1));
  EXPECT_EQ(ShownItem(), kBlue);
}

TEST_F(FileWatchFeatureTest, AnExportUnderAnotherNameLeavesTheLoadedFileWatched) {
  StartWatching();
  const std::string exported = dir_.File("exported.bmp");
  dialogs_.answers.push_back(QString::fromStdString(exported));
  Click(form().btnSave);
  ASSERT_TRUE(dialogs_.errors.empty()) << dialogs_.errors[0];
  ASSERT_EQ(form().Scene().ItemFile(), exported) << "the export names the current item file";
  // The painted file's saves show; the export's do not.
  WriteInPlace(kBlue);
  ASSERT_TRUE(WaitForReloads(1));
  EXPECT_EQ(ShownItem(), kBlue);
  WriteFile(exported, EncodeBmp32(Item(kGreen)));
  WaitPastSettling();
  EXPECT_EQ(reloads_->count(), 1);
  EXPECT_EQ(ShownItem(), kBlue);
  // Nor does a second export, over the first, start watching it.
  dialogs_.answers.push_back(QString::fromStdString(exported));
  Click(form().btnSave);
  WriteAndRename(kGreen);
  ASSERT_TRUE(WaitForReloads(2));
  EXPECT_EQ(ShownItem(), kGreen);
  EXPECT_TRUE(dialogs_.errors.empty()) << dialogs_.errors[0];
}

TEST_F(FileWatchFeatureTest, KeepsTheUsersOffsetOpacityDrawModeAndHue) {
  Start();
  item_ = WriteItem("item.bmp", Item(Rgb(64, 64, 64)));
  Load(item_);
  FileWatchFeature watch(form());
  QSignalSpy reloads(&watch, &FileWatchFeature::Reloaded);
  form().Edit1->setText("5");
  form().Edit2->setText("3");
  form().CheckBox->setChecked(true);
  form().HueNumber->SetValue(7);
  // After the hue, which gives the shown image the loaded one's opacity.
  form().TrackBar->setValue(100);
  Settle();
  const TRect placed = form().Scene().ItemLayer().Location;
  TBitmap32 wider = Filled(80, 60, Rgb(128, 128, 128));
  WriteFile(item_, EncodeBmp32(wider));
  ASSERT_TRUE(QTest::qWaitFor([&] { return reloads.count() >= 1; }, kWait));

  const TBitmap32& shown = form().Scene().ItemLayer().Bitmap;
  EXPECT_EQ(shown.Width(), 80);
  EXPECT_EQ(Opaque(shown.Pixel(0, 0)), ShadeOf(7, 16)) << "the new pixels, hued";
  EXPECT_EQ(shown.MasterAlpha, 155);
  EXPECT_EQ(form().Scene().ItemLayer().Location,
            (TRect{placed.Left, placed.Top, placed.Left + 80, placed.Bottom}));
  EXPECT_EQ(form().Edit1->text(), "5");
  EXPECT_EQ(form().TrackBar->value(), 100);
  EXPECT_TRUE(form().CheckBox->isChecked());
  EXPECT_EQ(form().HueNumber->Value(), 7);

  // In Transparent mode the file shows as read, near-white and all.
  Click(form().btnBlend);
  ASSERT_EQ(form().btnBlend->text(), "Transparent");
  WriteFile(item_, EncodeBmp32(Item(Rgb(255, 255, 255))));
  ASSERT_TRUE(QTest::qWaitFor([&] { return reloads.count() >= 2; }, kWait));
  EXPECT_EQ(shown.Pixel(0, 0), Rgb(255, 255, 255));
  EXPECT_EQ(shown.DrawMode, TDrawMode::dmTransparent);
  EXPECT_EQ(form().btnBlend->text(), "Transparent");
  EXPECT_TRUE(dialogs_.errors.empty()) << dialogs_.errors[0];
}

TEST_F(FileWatchFeatureTest, TheSwitchTurnsWatchingOffAndIsRemembered) {
  StartWatching();
  QAction* action = watch_->WatchAction();
  EXPECT_EQ(action->text(), "Sledovat změny souboru");
  EXPECT_TRUE(action->isChecked()) << "on by default";
  EXPECT_TRUE(form().mnFile->actions().contains(action));

  action->trigger();
  WriteInPlace(kBlue);
  WaitPastSettling();
  EXPECT_EQ(reloads_->count(), 0);
  EXPECT_EQ(ShownItem(), kRed);
  EXPECT_FALSE(FileWatchFeature(form()).WatchAction()->isChecked()) << "remembered";

  // On again, the change made meanwhile shows.
  action->trigger();
  ASSERT_TRUE(WaitForReloads(1));
  EXPECT_EQ(ShownItem(), kBlue);
}

}  // namespace
}  // namespace tarvelin::testing

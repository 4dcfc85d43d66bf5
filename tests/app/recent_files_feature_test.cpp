// SPDX-License-Identifier: MIT
// "Soubor" → "Nedávné soubory".
#include "app/features/recent_files_feature.h"

#include <filesystem>

#include "window_fixture.h"

namespace tarvelin::testing {
namespace {

class RecentFilesFeatureTest : public WindowTest {
 protected:
  std::string Item(const std::string& name) {
    return WriteItem(name, Filled(4, 4, Rgb(200, 0, 0)));
  }
  // Drops the folder part, since the files lie in the test's temporary folder and only names and
  // order matter here.
  static QStringList Names(const QStringList& files) {
    QStringList names;
    for (const QString& file : files) names << QFileInfo(file).fileName();
    return names;
  }
  // The menu's entries as it shows them when opened.
  static QStringList Opened(RecentFilesFeature& recent) {
    // Emitting the signal by hand runs what opening the menu would run, without a popup to
    // dismiss. The actions are read afterwards because that step may change them.
    emit recent.Menu()->aboutToShow();
    QStringList texts;
    for (QAction* action : recent.Menu()->actions()) {
      if (!action->isSeparator()) texts << action->text();
    }
    return texts;
  }
};

TEST_F(RecentFilesFeatureTest, ListsTheLoadedFilesNewestFirstUpToEight) {
  TForm1& f = Start();
  RecentFilesFeature recent(f);
  EXPECT_EQ(recent.Menu()->title(), "Nedávné soubory");
  EXPECT_TRUE(f.mnFile->actions().contains(recent.Menu()->menuAction()));
  // Start clears the settings, so no file is remembered and only the clearing entry is left.
  EXPECT_EQ(Opened(recent), QStringList{"Vymazat seznam"});

  // Ten loads against a limit of eight leave item10 down to item3. Loading item5 again then moves
  // it to the front without a second entry, so item3 keeps its place.
  for (int i = 1; i <= 10; ++i) Load(Item("item" + std::to_string(i) + ".bmp"));
  Load(dir_.File("item5.bmp"));    // again: it moves to the top
  Load(dir_.File("missing.bmp"));  // never read: not listed
  const std::string bad = dir_.File("bad.bmp");
  // Just the two signature bytes with no header behind them, so the load fails and must not be
  // listed.
  WriteFile(bad, {'B', 'M'});
  Load(bad);
  // The missing and the bad file raise one error between them.
  EXPECT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_EQ(Names(RecentFilesFeature::Files()),
            (QStringList{"item5.bmp", "item10.bmp", "item9.bmp", "item8.bmp", "item7.bmp",
                         "item6.bmp", "item4.bmp", "item3.bmp"}));
  const QStringList texts = Opened(recent);
  // Eight files and the clearing entry make nine. An assertion, because the lines below index up
  // to 8.
  ASSERT_EQ(texts.size(), 9);
  // The ampersand makes the digit the entry's keyboard mnemonic.
  EXPECT_EQ(texts[0], "&1 " + QString::fromStdString(dir_.File("item5.bmp")));
  EXPECT_EQ(texts[8], "Vymazat seznam");
  // Remembered for the next run.
  EXPECT_EQ(Names(RecentFilesFeature::Files()).size(), 8);
}

TEST_F(RecentFilesFeatureTest, OpeningTheMenuDropsGoneFilesAndAnEntryLoadsItsFile) {
  TForm1& f = Start();
  RecentFilesFeature recent(f);
  const std::string first = Item("first.bmp");
  Load(first);
  Load(Item("second.bmp"));
  Load(Item("gone.bmp"));
  std::filesystem::remove(dir_.File("gone.bmp"));
  EXPECT_EQ(Opened(recent).size(), 3);
  // The vanished file leaves the remembered list too, not just the menu.
  EXPECT_EQ(Names(RecentFilesFeature::Files()), (QStringList{"second.bmp", "first.bmp"}));

  // Entry 0 is second.bmp, the newest, so entry 1 is first.bmp. Loading it moves it ahead of
  // second.bmp.
  recent.Menu()->actions()[1]->trigger();
  EXPECT_EQ(f.Scene().ItemFile(), first);
  EXPECT_EQ(f.oPicture.file_name.toStdString(), first);
  EXPECT_EQ(Names(RecentFilesFeature::Files()), (QStringList{"first.bmp", "second.bmp"}));

  Opened(recent);
  recent.Menu()->actions().back()->trigger();  // "Vymazat seznam"
  EXPECT_TRUE(RecentFilesFeature::Files().isEmpty());
  EXPECT_EQ(Opened(recent), QStringList{"Vymazat seznam"});
  // With no files the clearing entry stays in the menu but is disabled.
  EXPECT_FALSE(recent.Menu()->actions().back()->isEnabled());
}

TEST_F(RecentFilesFeatureTest, AnEntryWhoseFileWentSinceTheMenuOpenedSaysSoAndLeaves) {
  TForm1& f = Start();
  RecentFilesFeature recent(f);
  const std::string shown = Item("shown.bmp");
  const std::string gone = Item("gone.bmp");
  // Loaded before shown.bmp, so that it becomes entry 1 and shown.bmp is the current item.
  Load(gone);
  Load(shown);
  ASSERT_EQ(Opened(recent).size(), 3);
  // Removed after the menu was opened, so the entry is still there to trigger; opening the menu
  // again would have dropped it.
  std::filesystem::remove(gone);
  recent.Menu()->actions()[1]->trigger();
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_TRUE(dialogs_.errors[0].startsWith("Cannot open file \"" + QString::fromStdString(gone)))
      << dialogs_.errors[0];
  EXPECT_EQ(Names(RecentFilesFeature::Files()), QStringList{"shown.bmp"});
  EXPECT_EQ(f.Scene().ItemFile(), shown) << "the shown item stays the current one";
}

}  // namespace
}  // namespace tarvelin::testing

// SPDX-License-Identifier: MIT
// The window in English: every text of it and of its feature windows and
// dialogs is a finished translation of the translation file, and no Czech is left.
#include <QMenuBar>

#include "app/dialogs/hue_sheet_dialog.h"
#include "app/dialogs/picture_preview_dialog.h"
#include "app/features/client_feature.h"
#include "app/features/dress/dress_feature.h"
#include "app/features/drop_feature.h"
#include "app/features/feature_menus.h"
#include "app/features/file_watch_feature.h"
#include "app/features/game_view_feature.h"
#include "app/features/hue_browser_feature.h"
#include "app/features/hue_sheet_feature.h"
#include "app/features/language_feature.h"
#include "app/features/put_gump/put_gump_dialog.h"
#include "app/features/put_gump/put_gump_feature.h"
#include "app/features/recent_files_feature.h"
#include "base/error.h"
#include "language_fixture.h"
#include "support/body_client.h"
#include "support/path_text.h"
#include "support/probe_wardrobe.h"

namespace tarvelin::testing {
namespace {

// The texts the program shows in any language: its name, each language's own,
// and Qt's own in the program's dialogs.
const QStringList kUntranslated = {"Tarvelin 1.8.0", "Čeština", "English", "OK"};

// The tests gather ShownText records, a text with the place it was seen, and pass them to
// ExpectEnglish, which holds a text to the translation file. ExpectNoCzech is the looser check,
// for texts that need not stand in that file, such as Qt's own.
class EnglishTextsTest : public WindowTest {
 protected:
  void SetUp() override {
    for (const TranslationEntry& entry : ReadTranslationFile()) {
      // A translation's placeholders stand for any text.
      QStringList parts = entry.translation.split(QRegularExpression("%\\d"));
      // Escaped piece by piece before the join, so that a "?" or "(" in a translation is taken
      // literally while the joining ".+" keeps its meaning. "a %1 (b)" becomes "a .+ \(b\)".
      for (QString& part : parts) part = QRegularExpression::escape(part);
      // Anchored, so a text that merely contains a translation does not pass. The ".+" needs at
      // least one character in each placeholder's place.
      translations_.emplace_back(QRegularExpression::anchoredPattern(parts.join(".+")));
      // A text that reads the same in both languages is left out, or ExpectNoCzech would reject
      // its correct English form.
      if (entry.translation != entry.source) czech_.insert(entry.source);
    }
  }

  // Fails where a text of ours is Czech, or is not a translation of the file.
  void ExpectEnglish(const std::vector<ShownText>& texts) {
    for (const ShownText& shown : texts) {
      // Empty texts pass unread. Tests below rely on this and clear a text to exempt it, so a text
      // that must be there needs its own check for not being empty.
      if (shown.text.isEmpty() || kUntranslated.contains(shown.text)) continue;
      // The recent files' entries name the test's files.
      if (shown.text.contains(QString::fromStdString(dir_.File("")))) continue;
      // Needed beside the match below: a translation that is little more than placeholders gives a
      // pattern that fits nearly any text, Czech too.
      ExpectNoCzech(shown);
      EXPECT_TRUE(std::any_of(translations_.begin(), translations_.end(),
                              [&](const QRegularExpression& translation) {
                                return translation.match(shown.text).hasMatch();
                              }))
          << shown.where << ": \"" << shown.text << "\" is not in the translation file";
    }
  }

  // Fails where a text, ours or Qt's, is Czech.
  void ExpectNoCzech(const ShownText& shown) {
    // Repeated from ExpectEnglish because tests also call this directly, and "Čeština" itself has
    // a Czech letter.
    if (kUntranslated.contains(shown.text)) return;
    // Two signs of Czech: a Czech letter anywhere, or the whole text equal to a source text, which
    // finds Czech words without accents. A source whose placeholders are filled in no longer
    // equals its entry, so there the letters alone count.
    EXPECT_FALSE(HasCzechLetter(shown.text) || czech_.contains(shown.text))
        << shown.where << ": \"" << shown.text << "\" is Czech";
  }

  // The window with the client's feature, which it owns.
  ClientFeature& StartWithClient() {
    Start();
    return *new ClientFeature(form());
  }

  // Chooses a client folder with the probe wardrobe; its path.
  std::string ChooseProbeClient(ClientFeature& client) {
    const std::string folder = dir_.File("client");
    WriteWardrobeClient(folder, ProbeWardrobe());
    // Queued before the trigger, since the folder is asked for while the action runs.
    dialogs_.folder_answers.push_back(QString::fromStdString(folder));
    client.mnChooseClient->trigger();
    return folder;
  }

  // One pattern for each entry of the translation file, matching a whole shown text.
  std::vector<QRegularExpression> translations_;
  // Source texts that differ from their translation, with placeholders as written in the file.
  QSet<QString> czech_;
};

TEST_F(EnglishTextsTest, TheTranslationFileIsFinished) {
  const std::vector<TranslationEntry> entries = ReadTranslationFile();
  // Without entries the loop below would check nothing and the test would pass.
  ASSERT_FALSE(entries.empty());
  for (const TranslationEntry& entry : entries) {
    EXPECT_FALSE(entry.unfinished || entry.translation.isEmpty())
        << entry.context << ": \"" << entry.source << "\" is not translated";
    EXPECT_FALSE(HasCzechLetter(entry.translation)) << entry.translation;
  }
}

TEST_F(EnglishTextsTest, EveryWidgetMenuTipAndWindowOfTheFeaturesIsEnglish) {
  TForm1& f = Start();
  // The features as the program makes them; the window owns those it parents.
  auto* browser = new HueBrowserFeature(f);
  new GameViewFeature(f);
  auto* language = new LanguageFeature(f);
  auto* sheet = new HueSheetFeature(f);
  const RecentFilesFeature recent(f);
  const FileWatchFeature watch(f);
  new DropFeature(f);
  auto* client = new ClientFeature(f);
  Settle();
  Load(WriteItem("grey.bmp", Filled(4, 4, 0xFF808080)));
  // An older client: the gargoyles' tips name the gumps it lacks.
  const std::string folder = dir_.File("client");
  WriteClientBeforeGargoyles(folder);
  dialogs_.folder_answers.push_back(QString::fromStdString(folder));
  client->mnChooseClient->trigger();
  ASSERT_TRUE(dialogs_.errors.empty()) << dialogs_.errors.front();

  // Switched only after the features, the item and the client are in place, so texts that were
  // already set in Czech must change as well.
  language->mnEnglish->trigger();
  const InEnglish english;  // and Czech again at the end
  browser->OpenAction()->trigger();
  Settle();
  std::vector<ShownText> texts;
  CollectTexts(&f, texts);
  CollectTexts(browser->Window(), texts);
  for (QAction* menu : f.menuBar()->actions()) CollectMenuTexts(menu->menu(), "menu", texts);
  const HueListModel& hues = browser->Window()->Model();
  // Set before the tip is read, as row 0 is then the first hue the filter leaves.
  browser->Window()->Filter()->setText("3000");
  texts.push_back({"unusable hue's tip", hues.data(hues.index(0, 0), Qt::ToolTipRole).toString()});
  // The dialogs the window and the features fill in.
  for (const TPictureDialog* dialog : {&f.oPicture, &f.sPicture}) {
    texts.push_back({"picture dialog", dialog->title});
    for (const PictureFilter& filter : dialog->filters)
      texts.push_back({"filter", filter.description});
  }
  // Save() asks for the hues first and then for a file. This answers the first question, so that
  // the file dialog's title and filter are recorded for the lines below.
  dialogs_.sheet_answers.push_back(HueSheetQuestion{"1", 0, 0});
  sheet->Save();
  ASSERT_FALSE(dialogs_.shown.empty());
  texts.push_back({"hue sheet file dialog", dialogs_.shown.back().title});
  texts.push_back({"hue sheet filter", dialogs_.shown.back().filters.front().description});
  // Triggered again for the caption alone; no folder is queued this time.
  client->mnChooseClient->trigger();
  texts.push_back({"client folder dialog", dialogs_.folders_shown.back().caption});
  client->SkinHueClick();
  texts.push_back({"skin hue dialog", dialogs_.integers_shown.back().caption});
  texts.push_back({"skin hue dialog", dialogs_.integers_shown.back().label});
  ExpectEnglish(texts);
  EXPECT_TRUE(dialogs_.errors.empty());
}

TEST_F(EnglishTextsTest, TheDressWindowItsRowsWarningsAndDialogsAreEnglish) {
  ClientFeature* client = &StartWithClient();
  TForm1& f = form();
  auto* dress = new DressFeature(f, *client);  // the window owns it
  Settle();
  const InEnglish english;
  // Read before a client is chosen, because the tip explains why the item is disabled and changes
  // once there is a client.
  ExpectEnglish({{"dress menu item", dress->mnDress->text()},
                 {"dress menu item tip without a client", dress->mnDress->toolTip()}});
  ChooseProbeClient(*client);
  Click(f.grpGump->Button(1));  // a woman: the probes have men's gumps only
  Load(WriteItem("grey.bmp", Filled(4, 4, 0xFF808080)));
  f.Edit1->setText("2");  // moved, without margins
  dress->mnDress->trigger();
  DressWindow& window = *dress->Window();
  // Every kind of warning the probe client gives, and a tile id not understood.
  const auto wear = [&](int layer, const QString& text) {
    // Setting the text from code does not emit editingFinished, so the signal is sent by hand to
    // make the row take the text.
    window.Row(layer).ItemBox()->setEditText(text);
    emit window.Row(layer).ItemBox()->lineEdit()->editingFinished();
  };
  wear(5, "probe 5");
  wear(4, "600");
  // The entry is found by its layer value, not its caption, so this works in either language.
  // setCurrentIndex does not emit activated, which Qt keeps for the user's choice, hence the next
  // line.
  window.cbItemLayer->setCurrentIndex(window.cbItemLayer->findData(kLayerTorso));
  emit window.cbItemLayer->activated(window.cbItemLayer->currentIndex());
  wear(22, "probe 22");
  window.edItemTile->setText("0x7777");
  emit window.edItemTile->editingFinished();
  ASSERT_TRUE(dialogs_.errors.empty()) << dialogs_.errors.front();
  // An exact count, so that a warning gained or lost by the steps above is noticed here and not
  // silently left out of the texts checked below.
  ASSERT_EQ(window.lstWarnings->count(), 5);
  EXPECT_EQ(window.lstWarnings
                ->findItems("0x0005 “probe 5”: a woman gets the male gump; there is no female one.",
                            Qt::MatchExactly)
                .size(),
            1);

  std::vector<ShownText> texts;
  CollectTexts(&window, texts);
  CollectMenuTexts(ClientMenu(f), "client menu", texts);
  // The wildcard "*" fetches all rows. Their texts go on to the strict check, while the tooltips
  // are only searched for Czech.
  for (QListWidgetItem* item : window.lstWarnings->findItems("*", Qt::MatchWildcard)) {
    texts.push_back({"warning", item->text()});
    ExpectNoCzech({"warning's detail", item->toolTip()});
  }
  // Earlier steps may have recorded dialogs too, so the outfit dialogs are counted from here.
  const std::size_t before = dialogs_.shown.size();
  // No file name stands for a cancelled dialog. Its title and filters are recorded all the same,
  // and no outfit is written or read.
  dialogs_.answers.push_back(std::nullopt);
  dress->SaveOutfitClick();
  dialogs_.answers.push_back(std::nullopt);
  dress->LoadOutfitClick();
  ASSERT_EQ(dialogs_.shown.size(), before + 2);
  for (std::size_t i = before; i < dialogs_.shown.size(); ++i) {
    texts.push_back({"outfit dialog", dialogs_.shown[i].title});
    for (const PictureFilter& filter : dialogs_.shown[i].filters)
      texts.push_back({"outfit filter", filter.description});
  }
  EXPECT_EQ(dialogs_.shown[before].file_name, "outfit.outfit");
  // Comes after the rows and warnings are collected, as it takes the client away and with it the
  // state they describe.
  client->mnBuiltInBodies->trigger();
  texts.push_back({"dress window tip without a client", window.toolTip()});
  for (ShownText& shown : texts) {
    // A layer's caption is its number and name; the items are named by the
    // client's tiledata.mul, and "—" wears none.
    shown.text.remove(QRegularExpression("^\\d+ "));
    // The expression above needs a space after the digits, so it turns "13 torso" into "torso" but
    // leaves "0x0005 …" whole. Texts that begin with a tile id are cleared here, warnings
    // included, and so skip ExpectEnglish; the one for probe 5 is compared word for word above.
    if (shown.text == "—" || shown.text.startsWith("0x")) shown.text.clear();
  }
  ExpectEnglish(texts);
  EXPECT_EQ(window.windowTitle(), "Dress");
  // Checked apart, because the loop above strips the number from the collected captions.
  EXPECT_EQ(window.cbItemLayer->currentText(), "13 torso");
}

TEST_F(EnglishTextsTest, TheClientGumpItemsThePutDialogAndItsReportAreEnglish) {
  ClientFeature& client = StartWithClient();
  auto* put = new PutGumpFeature(form(), client);  // the window owns it
  Settle();
  const InEnglish english;
  std::vector<ShownText> texts;
  // Takes the items' texts and tips as they are at the moment of the call. They depend on the
  // client and the item, so it is called once in each state; when only labels a failure.
  const auto add_items = [&](const QString& when) {
    for (QAction* item : {put->mnPutGump, put->mnOpenGump}) {
      texts.push_back({item->objectName() + when, item->text()});
      texts.push_back({item->objectName() + " tip" + when, item->toolTip()});
    }
  };
  add_items(" without a client");
  EXPECT_EQ(put->mnOpenGump->toolTip(),
            "Client gumps need a client folder: Client → Choose client folder…");
  const std::string folder = ChooseProbeClient(client);
  add_items(" without an item");
  EXPECT_EQ(put->mnPutGump->toolTip(), "Load an item first.");
  Load(WriteItem("grey.bmp", Filled(4, 4, 0xFF808080)));
  add_items(" with an item");
  EXPECT_EQ(put->mnPutGump->text(), "Save to client…");
  EXPECT_EQ(put->mnOpenGump->text(), "Open gump from client…");

  // The dialog as the program shows it: a tile typed whose man's gump the
  // client has and whose woman's it lacks, then a gump id of its own.
  dialogs_.put_answers.push_back([&](PutGumpQuestion& question) {
    PutGumpDialog dialog(question, nullptr);
    dialog.Woman()->setChecked(true);
    dialog.Tile()->setText("5");
    // Tile 5 has animation 105 here: 50000 + 105 is the man's gump and 60000 + 105 the woman's.
    EXPECT_EQ(dialog.Target()->text(), "Written as gumps 50105 and 60105.");
    EXPECT_TRUE(dialog.Current().at(0)->text().startsWith("Replaces gump 50105:"));
    EXPECT_EQ(dialog.Current().at(1)->text(), "Gump 60105 is not in the client: it is added.");
    CollectTexts(&dialog, texts);
    // Clearing the tile lets the gump id decide, and the texts are collected a second time because
    // the dialog now describes another target.
    dialog.Tile()->clear();
    dialog.GumpId()->setValue(50469);
    CollectTexts(&dialog, texts);
    EXPECT_EQ(dialog.windowTitle(), "Save to client");
    EXPECT_EQ(dialog.SaveButton()->text(), "Save");
    // The dialog is never accepted, so the answer is written into the question by hand, with the
    // tile empty so that the id is used.
    question.id = 50469;
    question.tile.clear();
    return true;
  });
  put->mnPutGump->trigger();
  Settle();
  ASSERT_TRUE(dialogs_.errors.empty()) << dialogs_.errors.front();
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_TRUE(dialogs_.messages[0].startsWith("Added gump 50469.\nWritten to "))
      << dialogs_.messages[0];
  texts.push_back({"put report", dialogs_.messages[0]});
  put->mnOpenGump->trigger();
  ASSERT_EQ(dialogs_.integers_shown.size(), 1u);
  texts.push_back({"open gump dialog", dialogs_.integers_shown[0].caption});
  texts.push_back({"open gump dialog", dialogs_.integers_shown[0].label});
  const QString container = QString::fromStdString(PathIn(folder, "gumpartLegacyMUL.uop"));
  for (ShownText& shown : texts) {
    // The file written is a path alone; the texts around the paths are checked.
    if (shown.text == container) shown.text.clear();
    // ExpectEnglish skips texts that hold the test folder's path. Without this replacement the
    // report would pass unread.
    shown.text.replace(QString::fromStdString(folder), "client");
  }
  ExpectEnglish(texts);
}

TEST_F(EnglishTextsTest, ThePutDialogSaysInEnglishWhyItWritesNothing) {
  const InEnglish english;
  PutGumpQuestion question;
  question.gump = Filled(4, 3, Rgb(0, 0, 200));
  // Gump 50105 is the man's gump of tile 5, so the first case meets an entry that cannot be read.
  // Other ids count as absent from the client.
  question.current_gump = [](std::int32_t id) -> std::optional<TBitmap32> {
    if (id == 50105) throw Error("Gump 50105: the entry is cut short");
    return std::nullopt;
  };
  // Tile 5 has animation 105, 9 one whose women's gump is past 65535, 8 none;
  // tile 4 asks a client without tiledata.mul.
  question.tile_animation = [](int tile) -> std::optional<int> {
    if (tile == 4) return std::nullopt;
    // For tile 9 the woman's gump would be 60000 + 6000 = 66000, above 65535.
    return tile == 5 ? 105 : tile == 9 ? 6000 : 0;
  };
  struct Case {
    const char* tile;
    bool man, woman;
  };
  // Besides the tiles described above, the second case ticks neither man nor woman, and "0x1G" is
  // no number because G is not a hexadecimal digit.
  for (const Case c : {Case{"5", true, false}, Case{"5", false, false}, Case{"8", true, true},
                       Case{"9", false, true}, Case{"4", true, false}, Case{"0x1G", true, false}}) {
    SCOPED_TRACE(c.tile);
    question.tile = c.tile;
    question.man = c.man;
    question.woman = c.woman;
    PutGumpDialog dialog(question, nullptr);
    std::vector<ShownText> texts;
    CollectTexts(&dialog, texts);
    // ExpectEnglish lets empty texts through, so a dialog that gave no reason would pass without
    // this line.
    EXPECT_FALSE(dialog.Target()->text().isEmpty());
    ExpectEnglish(texts);
  }
}

TEST_F(EnglishTextsTest, TheHueSheetDialogAndEachOfItsProblemsAreEnglish) {
  const InEnglish english;
  // Each list is wrong in its own way: "9-3" runs backwards, for instance, and "1-3,2" names 2
  // again although the range holds it.
  for (const char* list : {"", "1,,2", "x", "4000", "9-3", "1,1", "1-3,2", "1-2000"}) {
    HueSheetDialog dialog(HueSheetQuestion{list, 0, 3000}, nullptr);
    // Called before the texts are collected, so that the problem found on accepting is among them.
    dialog.accept();
    std::vector<ShownText> texts;
    CollectTexts(&dialog, texts);
    EXPECT_FALSE(dialog.Problem()->text().isEmpty()) << list;
    ExpectEnglish(texts);
  }
}

TEST_F(EnglishTextsTest, AWindowWithoutHuesSaysSoInEnglish) {
  TForm1& f = Start(std::nullopt);
  auto* client = new ClientFeature(f);
  Settle();
  const std::string folder = dir_.File("client");
  WriteBodyClient(folder);
  // English is set before the client is chosen, so the tip and the message are made in English
  // from the start.
  const InEnglish english;
  dialogs_.folder_answers.push_back(QString::fromStdString(folder));
  client->mnChooseClient->trigger();
  f.Runner().Run([&] { f.HueNumberChange(); });
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  ExpectEnglish({{"skin hue tip", client->mnSkinHue->toolTip()},
                 {"no hues message", dialogs_.messages.front()}});
  // Needed because an empty tip would pass ExpectEnglish.
  EXPECT_FALSE(client->mnSkinHue->toolTip().isEmpty());
}

TEST_F(EnglishTextsTest, QtsOwnDialogsShowNoCzech) {
  TForm1& f = Start();
  const InEnglish english;
  for (const TPictureDialog* settings : {&f.oPicture, &f.sPicture}) {
    PicturePreviewDialog dialog(*settings, nullptr);
    std::vector<ShownText> texts;
    CollectTexts(&dialog, texts);
    // Qt's own labels are not in the translation file, so ExpectEnglish would fail on them; only
    // the title, which is the program's, is compared exactly.
    for (const ShownText& shown : texts) ExpectNoCzech(shown);
    EXPECT_EQ(dialog.windowTitle(), "Picture name and location :");
  }
}

}  // namespace
}  // namespace tarvelin::testing

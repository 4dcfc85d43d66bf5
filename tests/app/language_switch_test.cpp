// SPDX-License-Identifier: MIT
// The menu "Jazyk": the window's texts switch at once, in place, and the
// choice is remembered; the window's state and layout stay as they were.
#include "app/features/language_feature.h"

#include <QMenuBar>
#include <QScrollArea>
#include <map>
#include <tuple>

#include "app/features/client_feature.h"
#include "app/features/dress/dress_feature.h"
#include "app/features/feature_menus.h"
#include "app/features/game_view_feature.h"
#include "app/features/put_gump/put_gump_dialog.h"
#include "language_fixture.h"
#include "support/probe_wardrobe.h"
#include "under_wine.h"

namespace tarvelin::testing {
namespace {

// Checks that a change of language reaches what is already on screen in the main window and the
// dress window, and that the put dialog comes up in the language set before it is made. Tests
// switch either by triggering the actions of LanguageFeature, which also store the choice under
// "language", or by calling UseLanguage, which must leave that key unwritten. StateOf and TextsOf
// take snapshots to compare around a switch, and ExpectCaptionsFit measures the controls after
// one. The language outlives a test's window, so the fixture sets Czech again after each test.
class LanguageSwitchTest : public WindowTest {
 protected:
  // GoogleTest runs this even when an ASSERT ends the test early, so a test that stops in English
  // does not pass English on to the next.
  void TearDown() override { UseLanguage(Language::kCzech); }

  LanguageFeature& AddFeature() { return *new LanguageFeature(form()); }  // the window owns it
};

TEST_F(LanguageSwitchTest, TheMenuNamesEachLanguageInItsOwnAndRemembersTheChoice) {
  TForm1& f = Start();
  LanguageFeature& feature = AddFeature();
  EXPECT_EQ(ViewMenu(f)->actions().back(), feature.mnLanguage->menuAction());
  EXPECT_EQ(feature.mnLanguage->title(), "Jazyk");
  EXPECT_EQ(feature.mnLanguage->actions(), (QList<QAction*>{feature.mnCzech, feature.mnEnglish}));
  EXPECT_EQ(feature.mnCzech->text(), "Čeština");
  EXPECT_EQ(feature.mnEnglish->text(), "English");
  EXPECT_TRUE(feature.mnCzech->isChecked());
  EXPECT_FALSE(QSettings().contains("language")) << "a fresh start remembers no language";

  // trigger() takes the path of a user's click, so the language in use, the ticks, the texts and
  // the stored setting are all checked from one action.
  feature.mnEnglish->trigger();
  EXPECT_EQ(CurrentLanguage(), Language::kEnglish);
  EXPECT_TRUE(feature.mnEnglish->isChecked());
  EXPECT_FALSE(feature.mnCzech->isChecked());
  EXPECT_EQ(f.mnFile->title(), "File");
  EXPECT_EQ(feature.mnLanguage->title(), "Language");
  EXPECT_EQ(feature.mnEnglish->text(), "English");
  EXPECT_EQ(QSettings().value("language").toString(), "en");
  EXPECT_EQ(RememberedLanguage(), Language::kEnglish);

  // Going back has to overwrite the stored "en", not merely change the texts.
  feature.mnCzech->trigger();
  EXPECT_EQ(f.mnFile->title(), "Soubor");
  EXPECT_EQ(RememberedLanguage(), Language::kCzech);
}

TEST_F(LanguageSwitchTest, TheCommandLinesLanguageIsUsedWithoutBeingRemembered) {
  TForm1& f = Start();
  LanguageFeature& feature = AddFeature();
  // Called past the menu, yet the menu's tick must follow.
  UseLanguage(Language::kEnglish);
  EXPECT_TRUE(feature.mnEnglish->isChecked());
  EXPECT_EQ(f.btnLoad->text(), "Load picture");
  // Has to come before the loop, which writes this key itself.
  EXPECT_FALSE(QSettings().contains("language"));
  // "de" names neither of the two languages and reads back as Czech instead of failing.
  for (const auto& [setting, remembered] :
       {std::pair{"en", Language::kEnglish}, std::pair{"cs", Language::kCzech},
        std::pair{"de", Language::kCzech}, std::pair{"", Language::kCzech}}) {
    QSettings().setValue("language", setting);
    EXPECT_EQ(RememberedLanguage(), remembered) << setting;
  }
}

// What the window shows and holds, but its texts.
struct WindowState {
  int offset_x, offset_y, hue, body, opacity, zoom;
  bool ticked, game_view;
  TDrawMode draw_mode, caption;
  std::vector<TColor32> preview;
  std::map<QString, QRect> geometry;  // the labels' widths follow their texts
  // Compares every member, so a field added here counts in the comparison as soon as StateOf fills
  // it.
  bool operator==(const WindowState&) const = default;
};

WindowState StateOf(TForm1& f, const GameViewFeature& game_view) {
  // Lets pending layout work run first; otherwise the geometry read below could still be the one
  // from before the switch.
  QCoreApplication::processEvents();
  // The values are matched to the members by position, so both lists must keep the same order; two
  // swapped ints would still compile.
  WindowState state{f.Scene().OffsetX(),
                    f.Scene().OffsetY(),
                    f.HueNumber->Value(),
                    f.grpGump->ItemIndex(),
                    f.TrackBar->value(),
                    f.ZoomBar->value(),
                    f.CheckBox->isChecked(),
                    game_view.mnGameView->isChecked(),
                    f.Scene().ItemLayer().Bitmap.DrawMode,
                    f.BlendCaption(),
                    PixelsOf(f.Image->DisplayedPicture()),
                    {}};
  for (QWidget* w : f.centralWidget()->findChildren<QWidget*>()) {
    const bool label = qobject_cast<QLabel*>(w) != nullptr;
    // A label at 10, 20 that is 57 wide and 13 high is stored as 10, 20, 0, 13: it may grow or
    // shrink with its text but must not move. The class name in the key tells apart unnamed
    // widgets of different classes.
    state.geometry[w->objectName() + w->metaObject()->className()] =
        label ? QRect(w->pos(), QSize(0, w->height())) : w->geometry();
  }
  return state;
}

// The order follows the tree of widgets, so two lists can be compared index by index while no
// widget comes or goes.
std::vector<ShownText> TextsOf(TForm1& f) {
  std::vector<ShownText> texts;
  CollectTexts(&f, texts);
  return texts;
}

TEST_F(LanguageSwitchTest, SwitchingBackAndForthKeepsTheWindowsStateLayoutAndTexts) {
  TForm1& f = Start();
  const GameViewFeature game_view(f);
  LanguageFeature& feature = AddFeature();
  Load(WriteItem("grey.bmp", Filled(6, 6, 0xFF808080)));
  // Three clicks up give X = 3, while the single click up on Y gives -1, since up lowers Y.
  for (int i = 0; i < 3; ++i) Click(f.UpX->UpButton());
  Click(f.UpY->UpButton());
  Click(f.grpGump->Button(2));
  Click(f.CheckBox);
  f.HueNumber->SetValue(33);
  game_view.mnGameView->trigger();
  // The position ends up in the zoom label, which must still read (70, 80) after the switch.
  MoveMouse(f.Image, {70, 80});
  Click(f.btnBlend);
  const WindowState before = StateOf(f, game_view);
  // Proves that the clicks took effect; without it, a window still at its defaults would pass the
  // comparisons below.
  ASSERT_EQ(before.offset_x, 3);
  ASSERT_EQ(before.offset_y, -1);
  ASSERT_EQ(before.caption, TDrawMode::dmTransparent);
  const std::vector<ShownText> czech = TextsOf(f);

  feature.mnEnglish->trigger();
  EXPECT_EQ(StateOf(f, game_view), before);
  EXPECT_EQ(f.btnBlend->text(), "Transparent");
  // This caption joins a translated text with a live value, so the switch must rebuild it with the
  // current offset.
  EXPECT_EQ(f.Label1->text(), "X: 3");
  EXPECT_EQ(f.Label4->text(), "Zoom 4x (70, 80)");
  EXPECT_EQ(f.grpGump->Button(2)->text(), "Elf M");
  EXPECT_EQ(f.centralWidget()->size(), QSize(471, 432));
  EXPECT_EQ(f.minimumSize(), f.maximumSize());

  feature.mnCzech->trigger();
  EXPECT_EQ(StateOf(f, game_view), before);
  const std::vector<ShownText> again = TextsOf(f);
  // Must stop the test on a mismatch, because the loop indexes both lists by the size of one.
  ASSERT_EQ(again.size(), czech.size());
  for (std::size_t i = 0; i < czech.size(); ++i) {
    EXPECT_EQ(again[i].text, czech[i].text) << czech[i].where;
  }
}

// Fails where a label's, a button's or a group's text in root does not fit it
// whole; a label that wraps its text may take more lines.
void ExpectCaptionsFit(QWidget* root, Language language) {
  QCoreApplication::processEvents();
  for (QWidget* w : root->findChildren<QWidget*>()) {
    auto* label = qobject_cast<QLabel*>(w);
    auto* button = qobject_cast<QAbstractButton*>(w);
    // The arrow buttons and the hue field's buttons show no text.
    if (button != nullptr && button->text().isEmpty()) continue;
    // A wrapped label has its width given and grows downwards, so the height needed at that width
    // is what counts.
    if (label != nullptr && label->wordWrap()) {
      EXPECT_LE(label->heightForWidth(label->width()), label->height())
          << LanguageCode(language) << ": " << label->text();
      continue;
    }
    int needed = 0;
    if (button != nullptr || label != nullptr) {
      needed = w->sizeHint().width();
    } else if (qobject_cast<QGroupBox*>(w) != nullptr) {
      // For a group box the minimum hint takes in the title's width.
      needed = w->minimumSizeHint().width();
    } else {
      continue;
    }
    // A widget without one of these properties gives an empty string for it, so one message serves
    // labels, buttons and groups.
    EXPECT_LE(needed, w->width()) << LanguageCode(language) << ": " << w->objectName() << " \""
                                  << w->property("text").toString()
                                  << w->property("title").toString() << "\"";
  }
}

TEST_F(LanguageSwitchTest, EveryCaptionFitsItsControlInBothLanguages) {
  if (UnderWine()) {
    // Its Tahoma at 11 pixels draws letters a pixel wider than FreeType does
    // from the same font file ("a" 7 pixels against 6), so that the Czech
    // captions overrun controls sized for the font as Windows draws it.
    GTEST_SKIP() << "Wine measures the window's font wider than Windows does";
  }
  TForm1& f = Start();
  for (const Language language : {Language::kCzech, Language::kEnglish}) {
    // The same window is measured twice, so the English captions are tested after a live switch,
    // in controls already laid out.
    UseLanguage(language);
    ExpectCaptionsFit(f.centralWidget(), language);
  }
}

TEST_F(LanguageSwitchTest, TheDressWindowKeepsItsOutfitAndShowsItsRowsWholeInBothLanguages) {
  TForm1& f = Start();
  auto* client = new ClientFeature(f);  // the window owns both
  auto* dress = new DressFeature(f, *client);
  Settle();
  const std::string folder = dir_.File("client");
  WriteWardrobeClient(folder, ProbeWardrobe());
  // Queued before the trigger, which takes its answer from this list.
  dialogs_.folder_answers.push_back(QString::fromStdString(folder));
  client->mnChooseClient->trigger();
  dress->mnDress->trigger();
  DressWindow& window = *dress->Window();
  window.SetLines({{5, {5, 33}}, {20, {20, 0x8002}}, {11, {11, 0}}});
  window.SetHiddenLayers({11});
  window.SetItemTile(kSleevesTile);
  window.cbDress->setChecked(true);
  ASSERT_TRUE(dialogs_.errors.empty()) << dialogs_.errors.front();
  // Reads the window anew on each call and returns copies, so the tuple kept in "before" does not
  // change with the window.
  const auto state = [&] {
    return std::tuple(window.Lines(), window.HiddenLayers(), window.ItemLayer(), window.ItemTile(),
                      window.cbDress->isChecked());
  };
  const auto before = state();
  // Only the tile was set above; the layer has to follow from it.
  ASSERT_EQ(window.ItemLayer(), kLayerArms);

  for (const Language language : {Language::kEnglish, Language::kCzech}) {
    UseLanguage(language);
    EXPECT_EQ(state(), before) << LanguageCode(language);
    ExpectCaptionsFit(&window, language);
    auto* rows = window.findChild<QScrollArea*>();
    ASSERT_NE(rows, nullptr);
    EXPECT_LE(rows->widget()->width(), rows->viewport()->width())
        << LanguageCode(language) << ": the rows need a sideways scroll bar";
  }
  // Czech came last in the loop, so the row's box must have been translated back as well.
  EXPECT_EQ(window.Row(20).ShownBox()->text(), "zobrazit");
}

TEST_F(LanguageSwitchTest, ThePutDialogFollowsTheLanguageItIsMadeInAndShowsItsCaptionsWhole) {
  PutGumpQuestion question;
  question.gump = Filled(kBodyWidth, kBodyHeight, Rgb(0, 0, 200));
  question.container = "/home/artist/Ultima Online Classic/gumpartLegacyMUL.uop";
  question.backup = question.container + ".bak";
  question.current_gump = [](std::int32_t id) -> std::optional<TBitmap32> {
    // With tile 5 and both bodies ticked, the man's gump 50000 + 105 = 50105 is found and gets
    // replaced, while the woman's 60105 is not found and gets added.
    if (id == 50105) return Filled(kBodyWidth, kBodyHeight, Rgb(9, 9, 9));
    return std::nullopt;
  };
  question.tile_animation = [](int tile) -> std::optional<int> { return tile == 5 ? 105 : 0; };
  question.man = question.woman = true;
  // Replacing one gump and adding another, and writing none for a tile not understood.
  for (const Language language : {Language::kEnglish, Language::kCzech}) {
    // Set before the dialog is constructed, as its title and captions are checked without any
    // later switch.
    UseLanguage(language);
    for (const char* tile : {"5", "0x1G"}) {
      question.tile = tile;
      PutGumpDialog dialog(question, nullptr);
      // Showing the dialog lays it out; before that its controls do not have their final sizes to
      // measure.
      dialog.show();
      EXPECT_EQ(dialog.windowTitle(),
                language == Language::kEnglish ? "Save to client" : "Uložit do klienta");
      SCOPED_TRACE(tile);
      ExpectCaptionsFit(&dialog, language);
    }
  }
}

}  // namespace
}  // namespace tarvelin::testing

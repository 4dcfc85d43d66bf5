// SPDX-License-Identifier: MIT
// The hue browser on the window, driven through its widgets.
#include "app/features/hue_browser_feature.h"

#include <QHelpEvent>
#include <QMenuBar>
#include <QSignalSpy>
#include <QToolTip>

#include "app/features/feature_menus.h"
#include "app/features/file_watch_feature.h"
#include "app/features/game_view_feature.h"
#include "window_fixture.h"

namespace tarvelin::testing {
namespace {

// Opens the hue browser over a real main window, sends keys and clicks to its filter and list, and
// compares the item's pixels and the main window's controls with what they should be. Moving the
// current row tries a hue on the picture alone; Enter or a double-click applies it through the
// main window's hue field and box; closing takes back a hue that was only tried. The fixture makes
// the form first and the feature on top of it, and a loaded item is needed before a hue can be
// seen on the picture.
constexpr TColor32 kGrey = Rgb(128, 128, 128);  // shade 16
constexpr TColor32 kRed = Rgb(200, 0, 0);

// 376 blocks: hues 1..3008, a few of them past 2999; hue 5 has a name.
std::vector<std::uint8_t> NamedHueFile() {
  // A block holds eight hues, so 376 blocks give 3008. The two names sit on either side of 2999,
  // the last hue that can be applied, so a search for "red" finds one of each kind.
  std::vector<std::uint8_t> file = OffsetWordHueFile(376 * 708);
  SetHueName(file, 5, "Dark Red");
  SetHueName(file, 3005, "Deep Red");
  return file;
}

class HueBrowserFeatureTest : public WindowTest {
 protected:
  TForm1& StartBrowser() {
    // The feature is tied to the form that Start replaces, so it has to go first. Tests that call
    // this in a loop rely on it.
    browser_.reset();
    TForm1& f = Start(NamedHueFile());
    browser_ = std::make_unique<HueBrowserFeature>(f);
    return f;
  }
  // Grey at (0, 0) takes a hue and red at (1, 0) does not, so Shown(0, 0) tells which hue is tried
  // and Shown(1, 0) that partial hue leaves colours alone.
  void LoadGrey() { Load(WriteItem("grey.bmp", BitmapOf(2, {kGrey, kRed}))); }
  HueBrowserWindow& Open() {
    browser_->OpenAction()->trigger();
    Settle();
    return *browser_->Window();
  }
  void Key(Qt::Key key) { QTest::keyClick(browser_->Window()->Filter(), key); }
  void Type(const QString& text) {
    // The text arrives key by key after a clear, so the filter passes through the empty text and
    // each prefix before the state that a test looks at.
    browser_->Window()->Filter()->clear();
    QTest::keyClicks(browser_->Window()->Filter(), text);
  }
  // The centre of the row of hue n.
  QPoint RowOf(int n) {
    Settle();  // the list lays its rows out late
    const HueBrowserWindow& w = *browser_->Window();
    // The point is in viewport coordinates, so events for it go to the list's viewport. The hue
    // has to be among the rows the filter leaves.
    return w.List()->visualRect(w.Model().index(w.Model().RowOf(n), 0)).center();
  }
  // A double-click as the platform delivers it: a click, then the second press
  // as a double-click event, then its release.
  static void DoubleClick(QWidget* widget, QPoint at = {}) {
    Click(widget, at);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
  }
  // Column 48 of the strip is where the tests expect shade 16, the shade that kGrey takes too, so
  // strip and item can be held against the same colour.
  TColor32 Strip() { return form().Image3->View().Bitmap().Pixel(48, 0); }
  std::vector<TColor32> Picture() {
    Settle();
    return PixelsOf(form().Image->DisplayedPicture());
  }

  // As a member of the derived fixture it is destroyed before the form, which the base holds.
  std::unique_ptr<HueBrowserFeature> browser_;
};

// The action has to become enabled by itself: the feature exists before the form is shown and is
// not made again once the table is there.
TEST_F(HueBrowserFeatureTest, OpensFromTheViewMenuCtrlHOrTheStripOnceTheTableIsRead) {
  // As the program starts it: the browser is made before the table is read.
  QSettings().clear();
  WriteFile(dir_.File("hues.mul"), NamedHueFile());
  form_ = std::make_unique<TForm1>(hues_, dir_.File("hues.mul"), TestBodies(), dialogs_);
  browser_ = std::make_unique<HueBrowserFeature>(*form_);
  EXPECT_FALSE(browser_->OpenAction()->isEnabled());
  form_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
  Settle();
  Settle();
  EXPECT_TRUE(browser_->OpenAction()->isEnabled());
  EXPECT_EQ(ViewMenu(*form_)->actions(), QList<QAction*>{browser_->OpenAction()});
  EXPECT_EQ(browser_->OpenAction()->text(), "Odstíny…");

  QTest::keyClick(form_.get(), Qt::Key_H, Qt::ControlModifier);
  ASSERT_NE(browser_->Window(), nullptr);
  EXPECT_TRUE(browser_->Window()->isVisible());
  EXPECT_EQ(browser_->Window()->windowTitle(), "Odstíny");
  EXPECT_EQ(browser_->Window()->Model().rowCount(), 3008);
  browser_->Window()->close();

  LoadGrey();
  // The strip can be double-clicked once the box is ticked, and the box can be ticked once an item
  // is loaded, hence this order.
  Click(form_->CheckBox);
  DoubleClick(form_->Image3);
  EXPECT_TRUE(browser_->Window()->isVisible());
  EXPECT_TRUE(dialogs_.errors.empty());
}

TEST_F(HueBrowserFeatureTest, WithoutATableTheMenuItemStaysDisabled) {
  TForm1& f = Start(std::nullopt);
  browser_ = std::make_unique<HueBrowserFeature>(f);
  Settle();
  EXPECT_FALSE(browser_->OpenAction()->isEnabled());
  // Triggering a disabled action does nothing, so Open is called directly to show that it refuses
  // by itself and makes no window.
  browser_->Open();
  EXPECT_EQ(browser_->Window(), nullptr);
}

TEST_F(HueBrowserFeatureTest, TheListFollowsTheFilterAndStartsAtTheHueNumbersHue) {
  TForm1& f = StartBrowser();
  // The hue field decides the current row when the window opens. Once it is open, the field's
  // change to 7 below must not move the row from 1235.
  f.HueNumber->SetValue(1234);
  HueBrowserWindow& w = Open();
  EXPECT_EQ(w.CurrentHue(), 1234);
  EXPECT_TRUE(w.Filter()->hasFocus());
  Key(Qt::Key_Down);
  f.HueNumber->SetValue(7);
  browser_->Open();
  EXPECT_EQ(w.CurrentHue(), 1235) << "an open window keeps its current hue";
  // Names match without regard to case. Hues 5 and 3005 both stay in the list, but 3005 is past
  // 2999 and cannot become current.
  Type("RED");
  EXPECT_EQ(w.Model().rowCount(), 2);
  EXPECT_EQ(w.CurrentHue(), 5) << "the first match that can be applied";
  // Digits match the start of the decimal number, giving 1 + 10 + 100 rows; 112 or 312, which
  // merely contain "12", stay out.
  Type("12");
  EXPECT_EQ(w.Model().rowCount(), 111);  // 12, 120..129, 1200..1299
  EXPECT_EQ(w.CurrentHue(), 12);
  Type("123");
  EXPECT_EQ(w.CurrentHue(), 123);
  Type("nothing");
  EXPECT_EQ(w.Model().rowCount(), 0);
  EXPECT_EQ(w.CurrentHue(), 0);
}

TEST_F(HueBrowserFeatureTest, RowsShowTheNumberInDecimalAndHexTheStripAndTheName) {
  StartBrowser();
  HueBrowserWindow& w = Open();
  Type("5");
  EXPECT_EQ(w.Model().data(w.Model().index(0, 0), Qt::DisplayRole).toString(), "5 Dark Red");
  const QImage row = w.List()
                         ->viewport()
                         ->grab(w.List()->visualRect(w.Model().index(0, 0)))
                         .toImage()
                         .convertToFormat(QImage::Format_RGB32);
  // Each of the hue's shades appears in the row's strip.
  for (int shade : {0, 16, 31}) {
    bool found = false;
    // The strip's exact place in the row is left open: any pixel of the right colour will do. The
    // top byte is set to opaque so that it cannot make equal colours differ.
    for (int y = 0; y < row.height() && !found; ++y)
      for (int x = 0; x < row.width() && !found; ++x)
        found = (row.pixel(x, y) | 0xFF000000u) == ShadeOf(5, shade);
    EXPECT_TRUE(found) << "shade " << shade;
  }
}

TEST_F(HueBrowserFeatureTest, SelectingPreviewsTheHueOnTheItemWithoutTouchingTheControls) {
  for (const bool ticked : {false, true}) {
    TForm1& f = StartBrowser();
    LoadGrey();
    if (ticked) Click(f.CheckBox);
    // Taken before the browser opens, to show at the end that trying hues left the main window's
    // strip as it was.
    const std::vector<TColor32> strip = PixelsOf(f.Image3->View().Bitmap());
    HueBrowserWindow& w = Open();
    EXPECT_EQ(Shown(0, 0), ticked ? ShadeOf(1, 16) : kGrey) << "opening previews nothing";
    // The field holds 1, so the list starts at hue 1 and one step down tries hue 2.
    Key(Qt::Key_Down);
    EXPECT_EQ(w.CurrentHue(), 2);
    EXPECT_EQ(Shown(0, 0), ShadeOf(2, 16)) << ticked;
    EXPECT_EQ(Shown(1, 0), kRed);
    Key(Qt::Key_PageDown);
    // How far a page reaches depends on the height of the list, so the hue is read back instead of
    // being fixed here.
    const int paged = w.CurrentHue();
    EXPECT_GT(paged, 3);
    EXPECT_EQ(Shown(0, 0), ShadeOf(paged, 16));
    Click(w.List()->viewport(), RowOf(4));
    EXPECT_EQ(Shown(0, 0), ShadeOf(4, 16));
    EXPECT_EQ(f.CheckBox->isChecked(), ticked);
    EXPECT_EQ(f.HueNumber->Text(), "1");
    EXPECT_EQ(PixelsOf(f.Image3->View().Bitmap()), strip);
    EXPECT_EQ(f.Scene().PartialHueNumber(), ticked ? std::optional(1) : std::nullopt)
        << "the hue choice stays the window's while a hue is tried";
  }
}

TEST_F(HueBrowserFeatureTest, EnterOrADoubleClickAppliesThroughTheWindowsOwnHandlers) {
  for (const bool by_enter : {true, false}) {
    TForm1& f = StartBrowser();
    LoadGrey();
    HueBrowserWindow& w = Open();
    // "25" leaves 25 and 250..259. Enter takes the current row, 25, while the double-click picks
    // 250, which shows that the clicked row is applied and not the first match.
    Type("25");
    if (by_enter) {
      Key(Qt::Key_Return);
    } else {
      DoubleClick(w.List()->viewport(), RowOf(250));
    }
    const int hue = by_enter ? 25 : 250;
    EXPECT_TRUE(f.CheckBox->isChecked()) << hue;
    EXPECT_EQ(f.HueNumber->Text(), QString::number(hue));
    EXPECT_TRUE(f.HueNumber->isEnabled()) << "the box's handler ran";
    EXPECT_TRUE(f.Image3->isVisible());
    EXPECT_EQ(Strip(), ShadeOf(hue, 16)) << "the hue change action ran";
    EXPECT_EQ(Shown(0, 0), ShadeOf(hue, 16));
    Key(Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(Shown(0, 0), ShadeOf(hue, 16)) << "an applied hue stays";
    EXPECT_TRUE(dialogs_.errors.empty());
  }
}

TEST_F(HueBrowserFeatureTest, ClosingWithoutApplyingRestoresWhatWasShown) {
  struct Case {
    const char* name;
    bool ticked;
    int opacity_slider;
    bool transparent;
    bool by_escape;
  };
  const Case cases[] = {
      {"plain, Esc", false, 0, false, true},
      {"hue 7 and opacity, close button", true, 55, false, false},
      {"transparent, Esc", false, 0, true, true},
  };
  for (const Case& c : cases) {
    TForm1& f = StartBrowser();
    LoadGrey();
    f.TrackBar->setValue(c.opacity_slider);
    if (c.transparent) Click(f.btnBlend);
    if (c.ticked) {
      Click(f.CheckBox);
      f.HueNumber->SetValue(7);
    }
    const std::vector<TColor32> before = Picture();
    HueBrowserWindow& w = Open();
    // Two steps lead from hue 1 to 3, or from 7 to 9 where the field was set. The picture must
    // differ here, or the comparison after closing would hold even if nothing had been tried.
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    ASSERT_NE(Picture(), before) << c.name;
    if (c.by_escape) {
      // Esc goes to the list here and to the filter in the test above, so both places are covered.
      QTest::keyClick(w.List(), Qt::Key_Escape);
    } else {
      w.close();
    }
    EXPECT_FALSE(w.isVisible()) << c.name;
    EXPECT_EQ(Picture(), before) << c.name;
    EXPECT_EQ(f.Scene().PartialHueNumber(), c.ticked ? std::optional(7) : std::nullopt) << c.name;
  }
}

TEST_F(HueBrowserFeatureTest, AChangeMadeInTheWindowMeanwhileStandsWhenTheBrowserCloses) {
  TForm1& f = StartBrowser();
  LoadGrey();
  HueBrowserWindow& w = Open();
  Key(Qt::Key_Down);
  // Closing must not put back the picture from before opening, which was plain grey: the box was
  // ticked since, and hue 1 is now the window's own choice.
  Click(f.CheckBox);  // the window's own hue change, hue 1
  w.close();
  EXPECT_EQ(Shown(0, 0), ShadeOf(1, 16));
}

TEST_F(HueBrowserFeatureTest, HuesPast2999AreListedButCannotBeApplied) {
  TForm1& f = StartBrowser();
  LoadGrey();
  HueBrowserWindow& w = Open();
  Type("300");
  EXPECT_EQ(w.Model().rowCount(), 10);  // 300 and 3000..3008
  EXPECT_EQ(w.CurrentHue(), 300);
  // Such a row is listed but disabled, which keeps both keys and mouse from making it current; its
  // tooltip gives the reason.
  const QModelIndex past = w.Model().index(w.Model().RowOf(3000), 0);
  EXPECT_FALSE(w.Model().flags(past).testFlag(Qt::ItemIsEnabled));
  EXPECT_EQ(w.Model().data(past, Qt::ToolTipRole).toString(),
            "Odstín 3000 nelze použít: číslo barvy může být jen 0–2999");
  // The event is sent by hand, so the hint appears without waiting for the mouse to rest. It
  // carries the same point twice, in viewport and in screen coordinates.
  QHelpEvent hint(QEvent::ToolTip, RowOf(3000), w.List()->viewport()->mapToGlobal(RowOf(3000)));
  QCoreApplication::sendEvent(w.List()->viewport(), &hint);
  EXPECT_EQ(QToolTip::text(), w.Model().data(past, Qt::ToolTipRole).toString());
  Key(Qt::Key_Down);
  EXPECT_EQ(w.CurrentHue(), 300) << "the keys pass over hues that cannot be applied";
  Type("3005");
  EXPECT_EQ(w.Model().rowCount(), 1);
  EXPECT_EQ(w.CurrentHue(), 0);
  // With 3005 as the sole row, a click, a double-click and Enter are each tried, and the field and
  // the box must stay as they were.
  Click(w.List()->viewport(), RowOf(3005));
  DoubleClick(w.List()->viewport(), RowOf(3005));
  Key(Qt::Key_Return);
  EXPECT_EQ(f.HueNumber->Text(), "1");
  EXPECT_FALSE(f.CheckBox->isChecked());
}

TEST_F(HueBrowserFeatureTest, WithNoHueToMakeCurrentTheItemShowsWhatItShowedBefore) {
  // Two ways to have no current hue: "3005" leaves one row that cannot be applied, "nothing"
  // leaves no row at all.
  for (const char* filter : {"3005", "nothing"}) {
    SCOPED_TRACE(filter);
    TForm1& f = StartBrowser();
    LoadGrey();
    HueBrowserWindow& w = Open();
    Key(Qt::Key_Down);
    ASSERT_EQ(Shown(0, 0), ShadeOf(2, 16));
    Type(filter);
    EXPECT_EQ(w.CurrentHue(), 0);
    EXPECT_EQ(Shown(0, 0), kGrey);
    EXPECT_EQ(Shown(1, 0), kRed);
    Type("4");
    EXPECT_EQ(Shown(0, 0), ShadeOf(4, 16)) << "a hue made current again is tried again";
    w.close();
    EXPECT_EQ(Shown(0, 0), kGrey);
    EXPECT_EQ(f.Scene().PartialHueNumber(), std::nullopt);
  }
}

TEST_F(HueBrowserFeatureTest, ReopenedItSelectsTheOldFilterSoThatTypingReplacesIt) {
  StartBrowser();
  HueBrowserWindow& w = Open();
  QTest::keyClicks(w.Filter(), "3000");
  w.close();
  Open();
  EXPECT_EQ(w.Filter()->selectedText(), "3000");
  // Without the selection the new keys would be added to the old text, giving "300033" and an
  // empty list.
  QTest::keyClicks(w.Filter(), "33");
  EXPECT_EQ(w.Filter()->text(), "33");
  EXPECT_EQ(w.CurrentHue(), 33);
}

TEST_F(HueBrowserFeatureTest, TheFilterTakesTheHexTheRowsShowAndIgnoresSpacesAround) {
  struct Case {
    const char* filter;
    int rows;
    int current;
  };
  // Hex matches from its first digit with leading zeros dropped, as decimal does: 0x21 is 33 and
  // 0x210..0x21F are 528..543, so 1 + 16 rows. A row past 2999 still counts in rows, but current
  // is 0 when no row can be applied.
  const Case cases[] = {
      {"0x21", 17, 33},    // 0x21, 0x210..0x21F
      {"0x0021", 17, 33},  // as the row spells it
      {" 0X1f ", 17, 31},  // 0x1F, 0x1F0..0x1FF
      {"0xBB", 17, 187},   // 0xBB, 0xBB0..0xBBF (2992..3007)
      {"0xBB8", 1, 0},     // 3000 alone, past the field's range
      {"0x", 3008, 1},     // every hue, as an empty filter
      {"  12 ", 111, 12},  // 12, 120..129, 1200..1299
      {" red ", 2, 5},     // the names
      {"0xg", 0, 0},       // neither hex nor a name
  };
  StartBrowser();
  HueBrowserWindow& w = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    Type(c.filter);
    EXPECT_EQ(w.Model().rowCount(), c.rows);
    EXPECT_EQ(w.CurrentHue(), c.current);
  }
}

TEST_F(HueBrowserFeatureTest, HomeAndEndReachTheFirstAndLastHueThatCanBeApplied) {
  struct Case {
    bool from_field;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int hue;
  };
  // End stops at 2999 because the nine rows after it, 3000..3008, are disabled. From the filter
  // field Ctrl is needed, as plain Home and End belong to the field's cursor.
  const Case cases[] = {
      {false, Qt::Key_End, Qt::NoModifier, 2999},
      {false, Qt::Key_End, Qt::ControlModifier, 2999},
      {true, Qt::Key_End, Qt::ControlModifier, 2999},
      {false, Qt::Key_Home, Qt::NoModifier, 1},
      {true, Qt::Key_Home, Qt::ControlModifier, 1},
  };
  StartBrowser();
  HueBrowserWindow& w = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from_field << " " << c.key << " " << c.modifiers);
    // Each case starts from the middle of the list, so both keys have to move the row and scroll
    // to it; a case cannot pass on the position the last one left.
    w.List()->selectionModel()->setCurrentIndex(w.Model().index(1500, 0),
                                                QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(c.from_field ? static_cast<QWidget*>(w.Filter()) : w.List(), c.key,
                    c.modifiers);
    EXPECT_EQ(w.CurrentHue(), c.hue);
    EXPECT_TRUE(w.List()->viewport()->rect().intersects(
        w.List()->visualRect(w.Model().index(w.Model().RowOf(c.hue), 0))));
  }
  // Plain End in the field moves its cursor.
  Type("12");
  QTest::keyClick(w.Filter(), Qt::Key_Home);
  QTest::keyClick(w.Filter(), Qt::Key_End);
  EXPECT_EQ(w.Filter()->cursorPosition(), 2);
  EXPECT_EQ(w.CurrentHue(), 12);
}

TEST_F(HueBrowserFeatureTest, TheMainWindowsShortcutsWorkWhileTheBrowserIsActive) {
  TForm1& f = StartBrowser();
  const GameViewFeature game_view(f);
  LoadGrey();
  HueBrowserWindow& w = Open();
  // Qt matches shortcuts against the active window, so keys sent before the browser is active
  // would prove nothing.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QTest::keyClick(w.Filter(), Qt::Key_G, Qt::ControlModifier);
  EXPECT_TRUE(game_view.mnGameView->isChecked());
  // LoadGrey has already shown a dialog, so the count is compared with the one before the key.
  const std::size_t dialogs = dialogs_.shown.size();
  QTest::keyClick(w.List(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(dialogs_.shown.size(), dialogs + 1) << "the load's dialog";
  w.Filter()->setText("12");
  QTest::keyClick(w.List(), Qt::Key_H, Qt::ControlModifier);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.Filter()->selectedText(), "12") << "the browser opened again";
}

TEST_F(HueBrowserFeatureTest, ALiveReloadShowsTheTriedHueOnTheNewPixels) {
  TForm1& f = StartBrowser();
  const std::string item = WriteItem("grey.bmp", BitmapOf(2, {kGrey, kRed}));
  Load(item);
  const FileWatchFeature watch(f, ReloadTiming{std::chrono::milliseconds(20)});
  // The spy has to exist before the file is rewritten, or the reload's signal could be missed.
  QSignalSpy reloads(&watch, &FileWatchFeature::Reloaded);
  HueBrowserWindow& w = Open();
  Key(Qt::Key_Down);
  ASSERT_EQ(Shown(0, 0), ShadeOf(2, 16));
  // The same file with its pixels swapped: the hue must leave (0, 0) and appear at (1, 0), which a
  // picture kept from before the reload could not show.
  WriteItem("grey.bmp", BitmapOf(2, {kRed, kGrey}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return reloads.count() >= 1; }, 5000));
  EXPECT_EQ(w.CurrentHue(), 2);
  EXPECT_EQ(Shown(0, 0), kRed);
  EXPECT_EQ(Shown(1, 0), ShadeOf(2, 16)) << "the tried hue on the new pixels";
  w.close();
  EXPECT_EQ(Shown(0, 0), kRed);
  EXPECT_EQ(Shown(1, 0), kGrey) << "closing takes the hue back from the new pixels";
  EXPECT_TRUE(dialogs_.errors.empty());
}

TEST_F(HueBrowserFeatureTest, WithoutAnItemBrowsingAndApplyingWork) {
  TForm1& f = StartBrowser();
  const std::vector<TColor32> before = Picture();
  Open();
  Key(Qt::Key_Down);
  EXPECT_EQ(Picture(), before);
  // Applying still writes the hue into the field, but the box cannot be ticked without an item.
  Key(Qt::Key_Return);
  EXPECT_EQ(f.HueNumber->Text(), "2");
  EXPECT_FALSE(f.CheckBox->isChecked()) << "the box stays disabled without an item";
  EXPECT_TRUE(dialogs_.errors.empty());
  EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(HueBrowserFeatureTest, TheWindowKeepsItsSizeAndPlaceBetweenRuns) {
  TForm1& f = StartBrowser();
  HueBrowserWindow& first = Open();
  first.setGeometry(120, 140, 410, 330);
  // Read back from the window instead of using 120, 140: pos() includes the window frame and
  // setGeometry() does not.
  const QPoint place = first.pos();
  first.close();
  browser_ = std::make_unique<HueBrowserFeature>(f);  // as the next run makes it
  HueBrowserWindow& second = Open();
  EXPECT_EQ(second.size(), QSize(410, 330));
  EXPECT_EQ(second.pos(), place);
}

}  // namespace
}  // namespace tarvelin::testing

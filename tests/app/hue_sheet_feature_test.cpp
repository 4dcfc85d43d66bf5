// SPDX-License-Identifier: MIT
// "Uložit list odstínů…": the window writes the sheet that `tarvelin-cli sheet`
// writes for the same state, and its errors and cancels write nothing.
#include "app/features/hue_sheet_feature.h"

#include <QGuiApplication>
#include <QTimer>
#include <filesystem>

#include "app/features/game_view_feature.h"
#include "base/error.h"
#include "sheet/hue_list.h"
#include "support/cli_run.h"
#include "support/libpng_read.h"
#include "window_fixture.h"

namespace tarvelin::testing {
namespace {

class HueSheetFeatureTest : public WindowTest {
 protected:
  // The window with named hues and the program's own bodies, as the CLI has
  // them, an item of greys (which take the hue) and a colour loaded.
  TForm1& StartWithItem() {
    std::vector<std::uint8_t> hue_file = FullHueFile();
    SetHueName(hue_file, 3, "Sand");
    SetHueName(hue_file, 17, "Deep sea");
    SetHueName(hue_file, 18, "");
    feature_.reset();  // it belongs to the form that Start replaces
    TForm1& f = Start(hue_file, LoadBodyImages());
    feature_ = std::make_unique<HueSheetFeature>(f);
    TBitmap32 art(40, 30);
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 40; ++x) {
        const auto v = static_cast<std::uint8_t>(60 + x * 4);
        art.SetPixel(x, y, y < 20 ? Color32(v, v, v, 255) : Color32(200, 30, 30, 255));
      }
    }
    item_ = WriteItem("art.bmp", art);
    Load(item_);
    return f;
  }

  // The menu item as the opened menu shows it.
  bool Enabled() {
    emit form().mnFile->aboutToShow();
    return feature_->SaveAction()->isEnabled();
  }

  // Answers the sheet's dialog with answer and the file dialog with file, then
  // chooses the menu item.
  void StartSheet(std::optional<HueSheetQuestion> answer, std::optional<std::string> file) {
    dialogs_.sheet_answers.push_back(std::move(answer));
    dialogs_.answers.push_back(file ? std::optional(QString::fromStdString(*file)) : std::nullopt);
    ASSERT_TRUE(Enabled());
    feature_->SaveAction()->trigger();
  }
  // The same, and waits until the sheet is written or its error shown.
  void SaveSheet(std::optional<HueSheetQuestion> answer, std::optional<std::string> file) {
    StartSheet(std::move(answer), std::move(file));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !feature_->Drawing(); }, 30000));
  }

  // The PNG at window_file holds the pixels of `tarvelin-cli sheet` with options
  // for the item and the window's hue file.
  void ExpectCliSheet(const std::string& window_file, const std::vector<std::string>& options) {
    const std::string cli_file = dir_.File("cli.png");
    std::vector<std::string> args = {"sheet", item_, cli_file, "--hues", dir_.File("hues.mul")};
    args.insert(args.end(), options.begin(), options.end());
    const CliRun run = RunCliWith(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto window_png = ReadPngWithLibpng(ReadFile(window_file));
    const auto cli_png = ReadPngWithLibpng(ReadFile(cli_file));
    ASSERT_TRUE(window_png && cli_png);
    EXPECT_EQ(window_png->pixels.Width(), cli_png->pixels.Width());
    EXPECT_EQ(window_png->pixels.Height(), cli_png->pixels.Height());
    EXPECT_TRUE(PixelsOf(window_png->pixels) == PixelsOf(cli_png->pixels));
  }

  std::unique_ptr<HueSheetFeature> feature_;
  std::string item_;
};

TEST_F(HueSheetFeatureTest, WritesTheCliSheetOfTheWindowsState) {
  TForm1& f = StartWithItem();
  // After the window's own items in "Soubor".
  const QList<QAction*> items = f.mnFile->actions();
  ASSERT_EQ(items.size(), 4);
  EXPECT_EQ(items[1], f.mnSave);
  EXPECT_TRUE(items[2]->isSeparator());
  EXPECT_EQ(items[3]->text(), "Uložit list odstínů…");

  f.Edit1->setText("12");
  f.Edit2->setText("-30");
  f.TrackBar->setValue(55);
  Click(f.grpGump->Button(2));
  const std::string window_file = dir_.File("window.png");
  SaveSheet(HueSheetQuestion{"3, 17-19, 40", 3}, window_file);
  ASSERT_TRUE(dialogs_.errors.empty()) << dialogs_.errors[0];
  // The file dialog saves a PNG, proposed beside the item.
  ASSERT_EQ(dialogs_.shown.size(), 2u);  // the load's, then the sheet's
  EXPECT_EQ(dialogs_.shown[1].kind, PictureDialogKind::kSave);
  EXPECT_EQ(dialogs_.shown[1].file_name, "art_sheet.png");
  EXPECT_EQ(dialogs_.shown[1].initial_dir.toStdString() + "art.bmp", item_);
  EXPECT_EQ(dialogs_.shown[1].filters, (QList<PictureFilter>{{"PNG (*.png)", "*.png"}}));

  ExpectCliSheet(window_file, {"--hue-list", "3,17-19,40", "--columns", "3", "--body", "2",
                               "--offset", "12,30", "--opacity", "200"});

  // The next showing proposes the last answers.
  SaveSheet(std::nullopt, std::nullopt);
  EXPECT_EQ(dialogs_.sheet_shown.back(), (HueSheetQuestion{"3, 17-19, 40", 3, 2999}));
}

TEST_F(HueSheetFeatureTest, TheGameViewAndItsHueRuleReachTheTiles) {
  TForm1& f = StartWithItem();
  const GameViewFeature game_view(f);
  game_view.mnGameView->trigger();
  game_view.mnFullHue->trigger();
  ASSERT_TRUE(f.Scene().GameView());
  const std::string window_file = dir_.File("window.png");
  SaveSheet(HueSheetQuestion{"3, 17, 40", 0}, window_file);
  ASSERT_TRUE(dialogs_.errors.empty()) << dialogs_.errors[0];
  ExpectCliSheet(window_file, {"--hue-list", "3,17,40", "--game-view", "--full-hue"});
}

TEST_F(HueSheetFeatureTest, ErrorsAndCancelsWriteNothing) {
  struct Case {
    const char* what;
    std::optional<HueSheetQuestion> answer;
    bool file_confirmed;
    std::string error;  // the error box's text, or "" for none
  };
  const Case cases[] = {
      {"sheet dialog cancelled", std::nullopt, true, ""},
      {"file dialog cancelled", HueSheetQuestion{"1-4", 0}, false, ""},
      {"twice-listed hue", HueSheetQuestion{"5, 1-9", 0}, true,
       "hue 5 is listed twice (in \"5\" and \"1-9\")"},
      {"hue past the field's range", HueSheetQuestion{"2990-3000", 0}, true,
       "hue 3000 is outside 1..2999."},
      {"empty list", HueSheetQuestion{"", 0}, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartWithItem();
    dialogs_.shown.clear();
    const std::string out = dir_.File("sheet.png");
    SaveSheet(c.answer, c.file_confirmed ? std::optional(out) : std::nullopt);
    std::string parser_message;
    if (c.answer && !ParseHueList(c.answer->hue_list.toStdString(), 2999, parser_message)) {
      // The error box shows the hue list parser's own message, and no file dialog.
      ASSERT_EQ(dialogs_.errors.size(), 1u);
      EXPECT_EQ(dialogs_.errors[0], QString::fromStdString(FormatErrorMessage(parser_message)));
      if (!c.error.empty()) {
        EXPECT_EQ(dialogs_.errors[0], QString::fromStdString(c.error));
      }
      EXPECT_TRUE(dialogs_.shown.empty());
    } else {
      EXPECT_TRUE(dialogs_.errors.empty());
    }
    EXPECT_FALSE(std::filesystem::exists(out));
    dialogs_.errors.clear();
    dialogs_.sheet_answers.clear();
    dialogs_.answers.clear();
  }
}

TEST_F(HueSheetFeatureTest, AThousandHueSheetIsDrawnBesideAResponsiveWindow) {
  StartWithItem();
  const std::string out = dir_.File("sheet.png");
  StartSheet(HueSheetQuestion{"1-1000", 0}, out);
  ASSERT_TRUE(feature_->Drawing()) << "the menu item's handler returns before the sheet is drawn";
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
  EXPECT_FALSE(Enabled()) << "one sheet at a time";
  // The window's events run while the sheet is drawn.
  int ticks_while_drawing = 0;
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [&] { ticks_while_drawing += feature_->Drawing(); });
  tick.start(1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !feature_->Drawing(); }, 30000));
  EXPECT_GE(ticks_while_drawing, 3);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(dialogs_.errors.empty()) << dialogs_.errors[0];
  const auto png = ReadPngWithLibpng(ReadFile(out));
  ASSERT_TRUE(png);
  EXPECT_GT(png->pixels.Height(), 237 * 30);
  EXPECT_TRUE(Enabled());
}

TEST_F(HueSheetFeatureTest, AFailedWriteReachesTheErrorBoxOnceDrawn) {
  StartWithItem();
  const std::string out = dir_.File("missing-folder/sheet.png");
  SaveSheet(HueSheetQuestion{"1-4", 0}, out);
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(out));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(HueSheetFeatureTest, RefusesTransparentModeBeforeAsking) {
  TForm1& f = StartWithItem();
  Click(f.btnBlend);
  const std::string out = dir_.File("sheet.png");
  SaveSheet(HueSheetQuestion{"1", 0}, out);
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_EQ(dialogs_.errors[0],
            "The hue sheet ticks \"Partial hue\", which the Transparent draw mode unticks; switch "
            "to Blend first.");
  EXPECT_TRUE(dialogs_.sheet_shown.empty());
  EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(HueSheetFeatureTest, EnabledOnceAnItemIsLoaded) {
  TForm1& f = Start();
  feature_ = std::make_unique<HueSheetFeature>(f);
  EXPECT_FALSE(Enabled());
  Load(WriteItem("a.bmp", Filled(4, 4, Rgb(128, 128, 128))));
  EXPECT_TRUE(Enabled());
}

TEST_F(HueSheetFeatureTest, DisabledWithoutTheHueTable) {
  TForm1& f = Start(std::nullopt);
  feature_ = std::make_unique<HueSheetFeature>(f);
  Load(WriteItem("a.bmp", Filled(4, 4, Rgb(128, 128, 128))));
  EXPECT_FALSE(Enabled());
  // A disabled item does nothing, however it is reached.
  feature_->Save();
  EXPECT_TRUE(dialogs_.sheet_shown.empty());
}

}  // namespace
}  // namespace tarvelin::testing

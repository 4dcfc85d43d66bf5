// SPDX-License-Identifier: MIT
// The partial-hue switch and the hue change action through the window.
#include <filesystem>

#include "window_fixture.h"

namespace tarvelin::testing {
namespace {

constexpr TColor32 kGrey = Rgb(128, 128, 128);  // shade 16

class HueChangeTest : public WindowTest {
 protected:
  void LoadGrey() { Load(WriteItem("grey.bmp", BitmapOf(2, {kGrey, Rgb(200, 0, 0)}))); }
  // Erases the hue number and types text, key by key.
  void TypeHue(const QString& text) {
    // Backspace on the full selection empties the field before the new text is typed. No Enter
    // follows, so the change has to apply from the typing alone.
    QLineEdit* editor = form().HueNumber->Editor();
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
  }
  TColor32 Strip(int x, int y) { return form().Image3->View().Bitmap().Pixel(x, y); }
};

TEST_F(HueChangeTest, TickingRecoloursTheGreysAndShowsTheStripUntickingRestores) {
  TForm1& f = Start();
  LoadGrey();
  Click(f.CheckBox);
  EXPECT_TRUE(f.HueNumber->isEnabled());
  EXPECT_TRUE(f.Image3->isVisible());
  EXPECT_EQ(Shown(0, 0), ShadeOf(1, 16));
  EXPECT_EQ(Shown(1, 0), Rgb(200, 0, 0));
  // The strip has 32 bands of three pixels: x = 0 and 2 fall in shade 0, 3 in shade 1, and 94 in
  // shade 31.
  for (int x : {0, 2, 3, 94}) EXPECT_EQ(Strip(x, 16), ShadeOf(1, x / 3)) << x;
  Settle();
  // Column 93 = 31 * 3 is where the last band begins, checked here in the picture as displayed and
  // not in the source bitmap.
  EXPECT_EQ(form().Image3->DisplayedPicture().Pixel(93, 0), ShadeOf(1, 31));
  Click(f.CheckBox);
  EXPECT_FALSE(f.HueNumber->isEnabled());
  EXPECT_FALSE(f.Image3->isVisible());
  EXPECT_EQ(Shown(0, 0), kGrey);
}

TEST_F(HueChangeTest, TypedNumbersAreClampedInTheControlAndApplied) {
  struct Case {
    const char* typed;
    const char* left;
    TColor32 grey_becomes;
  };
  // Out-of-range numbers are rewritten in the field itself, while text that is no integer stays
  // and counts as hue 0.
  const Case cases[] = {
      {"3500", "2999", ShadeOf(2999, 16)},
      {"-4", "0", kOpaqueBlack},  // hue 0 has no entry: every shade black
      {"", "", kOpaqueBlack},     // no integer: hue 0, the text stays
      {"25", "25", ShadeOf(25, 16)},
  };
  for (const Case& c : cases) {
    TForm1& f = Start();
    LoadGrey();
    Click(f.CheckBox);
    TypeHue(c.typed);
    EXPECT_EQ(f.HueNumber->Text(), c.left) << c.typed;
    EXPECT_EQ(Shown(0, 0), c.grey_becomes) << c.typed;
    EXPECT_EQ(Strip(48, 0), c.grey_becomes) << "band 16 of the strip: " << c.typed;
  }
}

TEST_F(HueChangeTest, ButtonsStopAtTheEndsOfTheRange) {
  TForm1& f = Start();
  LoadGrey();
  Click(f.CheckBox);
  // Each end is set directly and then pushed once further, so the number must stop there and
  // neither wrap round nor go past.
  f.HueNumber->SetValue(2999);
  Click(f.HueNumber->UpButton());
  EXPECT_EQ(f.HueNumber->Text(), "2999");
  f.HueNumber->SetValue(0);
  Click(f.HueNumber->DownButton());
  EXPECT_EQ(f.HueNumber->Text(), "0");
}

TEST_F(HueChangeTest, EveryRunStartsAgainFromTheLoadedImageAndItsDrawingProperties) {
  TForm1& f = Start();
  LoadGrey();
  // Moved first so that the hue run's effect shows: the slider stays at 55 while the drawn image
  // goes back to the loaded opacity of 255.
  f.TrackBar->setValue(55);
  Click(f.CheckBox);
  EXPECT_EQ(f.Scene().ItemLayer().Bitmap.MasterAlpha, 255) << "the loaded image's opacity";
  EXPECT_EQ(f.TrackBar->value(), 55);
  // Two runs in a row tell the two ways apart. Hue 9 must be worked out from the loaded grey, not
  // from the pixels that hue 7 left.
  TypeHue("7");
  TypeHue("9");
  EXPECT_EQ(f.Scene().ItemLayer().Bitmap.Pixel(0, 0), ShadeOf(9, 16)) << "not hue 9 over hue 7";
}

TEST_F(HueChangeTest, WithoutHuesTheBoxStaysDisabledAndTheActionOnlyReports) {
  TForm1& f = Start(std::nullopt);
  EXPECT_TRUE(dialogs_.errors.empty()) << "a missing hues.mul is not reported";
  // Loading, even twice, must not report the missing table. The single message expected below
  // comes from the direct call.
  LoadGrey();
  LoadGrey();
  EXPECT_FALSE(f.CheckBox->isEnabled());
  // Called directly because the disabled box gives no way to reach it. It must report and leave
  // the picture alone.
  f.HueNumberChange();
  EXPECT_EQ(dialogs_.messages, (std::vector<QString>{"Nepodařilo se nahrát hues"}));
  EXPECT_EQ(Shown(0, 0), kGrey);
}

TEST_F(HueChangeTest, UnreadableHuesFileIsReportedOnceTheWindowIsUp) {
  // A directory under the file's name exists but cannot be read as a file, so this is an error,
  // unlike a missing hues.mul.
  std::filesystem::create_directory(dir_.File("hues.mul"));
  TForm1& f = Start(std::nullopt);
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_TRUE(dialogs_.errors[0].startsWith("Cannot open file \"" +
                                            QString::fromStdString(dir_.File("hues.mul"))))
      << dialogs_.errors[0];
  EXPECT_FALSE(hues_.HuesLoaded());
  LoadGrey();
  EXPECT_FALSE(f.CheckBox->isEnabled());
}

TEST_F(HueChangeTest, HuesAreReadByThePostedMessageAfterCreation) {
  WriteFile(dir_.File("hues.mul"), FullHueFile());
  // The window is built by hand so that the state can be checked before any events run; Settle
  // then delivers the posted message that reads the table.
  TForm1 window(hues_, dir_.File("hues.mul"), TestBodies(), dialogs_);
  EXPECT_FALSE(hues_.HuesLoaded()) << "not during creation";
  Settle();
  EXPECT_TRUE(hues_.HuesLoaded());
  EXPECT_EQ(hues_.HueCount(), 3000);
}

}  // namespace
}  // namespace tarvelin::testing

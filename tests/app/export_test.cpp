// SPDX-License-Identifier: MIT
// The export through the window: what the file holds and what the view is left with.
#include <filesystem>

#include "files/bmp/bmp_reader.h"
#include "support/path_text.h"
#include "window_fixture.h"

namespace tarvelin::testing {
namespace {

// Saves the scene through the save button with scripted dialog answers, then decodes the file and
// inspects the window. The tests hold three stages of a save apart: the dialog, where cancelling
// ends it with no change; the drawing of the item alone into a 260 x 237 frame; and the restoring
// of the controls, which also follows a failed write. After a successful save the written file
// becomes the current item file, so later toggles and proposed names start from it.
constexpr TColor32 kRed = Rgb(200, 0, 0);

class ExportTest : public WindowTest {
 protected:
  // Saves through the save button, the dialog confirming path.
  void Save(const std::string& path) {
    // The answer is queued first because the click opens the dialog and takes it.
    dialogs_.answers.push_back(QString::fromStdString(path));
    Click(form().btnSave);
  }
  static TBitmap32 Saved(const std::string& path) { return DecodeBmp(ReadFile(path)); }
  // A width x 1 item whose column x is red x, opaque.
  std::string Columns(int width) {
    TBitmap32 item(width, 1);
    // Red wraps after column 255, but the test that uses this looks no further than column 159.
    // The 9 in blue tells even column 0 from black.
    for (int x = 0; x < width; ++x) item.SetPixel(x, 0, Rgb(static_cast<std::uint8_t>(x), 0, 9));
    return WriteItem("columns.bmp", item);
  }
};

TEST_F(ExportTest, WritesTheItemAsDrawnOverBlackWithoutTheBody) {
  TForm1& f = Start();
  // Over the figure: opaque red, a keyed-out near-black, half-transparent red.
  TBitmap32 item = Filled(60, 60, kRed);
  item.SetPixel(50, 58, Rgb(2, 2, 2));
  item.SetPixel(51, 58, Color32(200, 0, 0, 128));
  const std::string item_path = WriteItem("item.png.bmp", item);
  Load(item_path);
  const std::string out = dir_.File("out.bmp");
  Save(out);
  ASSERT_TRUE(dialogs_.errors.empty()) << dialogs_.errors[0];
  const std::vector<std::uint8_t> bytes = ReadFile(out);
  ASSERT_EQ(bytes.size(), 246534u);
  EXPECT_EQ(bytes[22] | bytes[23] << 8 | bytes[24] << 16 | bytes[25] << 24, -237);
  const TBitmap32 saved = Saved(out);
  EXPECT_EQ(saved.Pixel(0, 0), kRed) << "opaque in the file";
  EXPECT_EQ(saved.Pixel(50, 58), kOpaqueBlack) << "keyed out: black, not the body";
  EXPECT_NEAR(RedOf(saved.Pixel(51, 58)), 100, 1);
  EXPECT_EQ(saved.Pixel(100, 100), kOpaqueBlack);

  const TPictureDialog& dialog = dialogs_.shown.back();
  EXPECT_EQ(dialog.kind, PictureDialogKind::kSave);
  EXPECT_EQ(dialog.title, "Jméno a umístění obrázku :");
  EXPECT_EQ(dialog.filters, (QList<PictureFilter>{{"Bitmap (*.bmp)", "*.bmp"}}));
  EXPECT_EQ(dialog.initial_dir.toStdString(), (dir_.path() / "").string());
  EXPECT_EQ(dialog.file_name, "item.png.bmp") << "only the last extension is replaced";
  EXPECT_EQ(f.oPicture.file_name.toStdString(), out);
}

TEST_F(ExportTest, LeavesTheBodyImageOverABlackBackdropAndAnEmptyMagnifier) {
  TForm1& f = Start();
  Click(f.grpGump->Button(2));
  Load(WriteItem("item.bmp", Filled(2, 2, kRed)));
  f.TrackBar->setValue(200);
  MoveMouse(f.Image, {100, 100});
  Save(dir_.File("out.bmp"));
  // With the slider's opacity of 255 - 200 = 55 the red would be about 43. The file gets full
  // opacity, and the lines below check that slider and layer are back at their values.
  EXPECT_EQ(Saved(dir_.File("out.bmp")).Pixel(0, 0), kRed) << "drawn at full opacity";
  EXPECT_EQ(f.TrackBar->value(), 200);
  EXPECT_EQ(f.Scene().ItemLayer().Bitmap.MasterAlpha, 55);
  EXPECT_EQ(f.Image->View().Bitmap().Width(), kBodyWidth);
  EXPECT_EQ(f.Image->View().Bitmap().Height(), kBodyHeight);
  EXPECT_EQ(f.Image->View().Color, kOpaqueBlack);
  EXPECT_EQ(f.Image->View().Tag, 0);
  EXPECT_EQ(Shown(kFigureLeft, kFigureTop), BodyGrey(2));
  EXPECT_TRUE(f.Image2->isVisible());
  EXPECT_TRUE(f.Image2->isEnabled());
  EXPECT_FALSE(f.Image2->Surface().has_value());
  // The next click fills the whole view, backdrop included, with the picker's colour;
  // a later picker change reaches only the 260 x 237 base bitmap.
  Click(f.Image);
  EXPECT_EQ(Shown(451, 293), Rgb(0, 255, 0));
  Click(f.ColorPicker, {50, 0});
  // (259, 236) is the last pixel of the base bitmap and (260, 236) the first of the backdrop
  // beside it, which keeps the earlier green.
  EXPECT_EQ(Shown(259, 236), Rgb(0, 255, 255));
  EXPECT_EQ(Shown(260, 236), Rgb(0, 255, 0));
}

TEST_F(ExportTest, KeepsOnlyWhatLiesInsideTheFrame) {
  struct Case {
    const char* what;
    const char* offset_x;
    int expected_at_259;  // red of file pixel (259, 0), or -1 for black
  };
  for (const Case& c :
       {Case{"cut at the frame", "100", 159}, Case{"entirely outside", "300", -1}}) {
    TForm1& f = Start();
    Load(Columns(300));
    f.Edit1->setText(c.offset_x);
    Save(dir_.File("out.bmp"));
    const TBitmap32 saved = Saved(dir_.File("out.bmp"));
    // At offset 100, file column 259 holds item column 259 - 100 = 159. At offset 300 the item
    // begins beyond the last file column, so nothing of it is written.
    EXPECT_EQ(saved.Pixel(259, 0),
              c.expected_at_259 < 0 ? kOpaqueBlack : Rgb(c.expected_at_259, 0, 9))
        << c.what;
    EXPECT_EQ(saved.Pixel(99, 0), kOpaqueBlack) << c.what;
  }
}

TEST_F(ExportTest, TransparentModeWritesTheItemAsRead) {
  TForm1& f = Start();
  // The first two pixels would be keyed out in Blend mode; the third, 0 in all four bytes, is left
  // out even here and leaves the black ground.
  Load(WriteItem("item.bmp", BitmapOf(3, {Rgb(3, 3, 3), Rgb(255, 255, 255), 0})));
  Click(f.btnBlend);
  Save(dir_.File("out.bmp"));
  const TBitmap32 saved = Saved(dir_.File("out.bmp"));
  EXPECT_EQ(saved.Pixel(0, 0), Rgb(3, 3, 3));
  EXPECT_EQ(saved.Pixel(1, 0), Rgb(255, 255, 255));
  EXPECT_EQ(saved.Pixel(2, 0), kOpaqueBlack);
}

TEST_F(ExportTest, OpacityThatNoLongerMatchesTheSliderIsWrittenAsItIs) {
  TForm1& f = Start();
  const std::string path = WriteItem("item.bmp", Filled(2, 2, kRed));
  Load(path);
  f.TrackBar->setValue(100);
  Load(path);
  Click(f.CheckBox);  // the hue action restores opacity 155 while the slider shows 0
  ASSERT_EQ(f.Scene().ItemLayer().Bitmap.MasterAlpha, 155);
  Save(dir_.File("out.bmp"));
  // The slider already stands at 0, and the export does not raise the opacity: the red is written
  // as 200 * 155 / 255, about 121.
  EXPECT_NEAR(RedOf(Saved(dir_.File("out.bmp")).Pixel(0, 0)), 200 * 155 / 255, 1);
  EXPECT_EQ(f.Scene().ItemLayer().Bitmap.MasterAlpha, 155);
}

TEST_F(ExportTest, NameWithoutExtensionIsWrittenAsTypedAndProposedWithBmpNextTime) {
  TForm1& f = Start();
  Load(WriteItem("item.bmp", Filled(2, 2, kRed)));
  const std::string out = dir_.File("plain");
  Save(out);
  EXPECT_TRUE(std::filesystem::exists(out));
  EXPECT_EQ(f.oPicture.file_name.toStdString(), out);
  Save(dir_.File("again.bmp"));
  EXPECT_EQ(dialogs_.shown.back().file_name, "plain.bmp");
  // The saved file is now the item: Transparent mode reads it, scaled into the
  // item's 2 x 2 rectangle until an offset change fits the rectangle to it.
  Click(f.btnBlend);
  EXPECT_EQ(f.Scene().ItemLayer().Bitmap.Width(), kBodyWidth);
  EXPECT_EQ(f.Scene().ItemLayer().Location, (TRect{0, 0, 2, 2}));
  // The red covers only the top left 2 x 2 pixels of the 260 x 237 file, so scaling down brings
  // black as far as (1, 1).
  EXPECT_EQ(Shown(0, 0), kRed);
  EXPECT_EQ(Shown(1, 1), kOpaqueBlack) << "the saved picture's black, scaled down";
  Click(f.UpX->UpButton());
  EXPECT_EQ(f.Scene().ItemLayer().Location, (TRect{1, 0, 1 + kBodyWidth, kBodyHeight}));
}

TEST_F(ExportTest, ExportFromColourModeWritesTheSameFileAndKeepsColourMode) {
  TForm1& f = Start();
  const std::string item = WriteItem("item.bmp", Filled(2, 2, kRed));
  Load(item);
  Save(dir_.File("body.bmp"));
  // The click switches to colour mode, Tag 1; the first file, saved in body mode, serves as the
  // reference.
  Click(f.Image);
  Load(item);
  Save(dir_.File("colour.bmp"));
  EXPECT_EQ(ReadFile(dir_.File("colour.bmp")), ReadFile(dir_.File("body.bmp")));
  EXPECT_EQ(f.Image->View().Tag, 1);
  EXPECT_EQ(Shown(kFigureLeft, kFigureTop), BodyGrey(0)) << "the body image shows";
  Click(f.Image);
  EXPECT_EQ(f.Image->View().Tag, 0);
  EXPECT_EQ(f.Image->View().Bitmap().Width(), kViewWidth) << "the scene again";
  EXPECT_TRUE(f.btnSave->isEnabled());
}

TEST_F(ExportTest, FailedWriteIsReportedAndTheViewIsRestoredAllTheSame) {
  TForm1& f = Start();
  const std::string item = WriteItem("item.bmp", Filled(2, 2, kRed));
  Load(item);
  f.TrackBar->setValue(30);
  const std::string out = PathIn(dir_.File("missing"), "out.bmp");
  Save(out);
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_TRUE(dialogs_.errors[0].startsWith("Cannot create file \"" + QString::fromStdString(out)))
      << dialogs_.errors[0];
  EXPECT_EQ(f.oPicture.file_name.toStdString(), item) << "the current item file stays";
  EXPECT_TRUE(f.Image2->isVisible());
  EXPECT_TRUE(f.Image2->isEnabled());
  EXPECT_EQ(f.Image->View().Color, kOpaqueBlack);
  EXPECT_EQ(f.Image->View().Bitmap().Width(), kBodyWidth);
  EXPECT_EQ(f.TrackBar->value(), 30);
  EXPECT_EQ(f.Scene().ItemLayer().Bitmap.MasterAlpha, 225);
}

TEST_F(ExportTest, CancelledDialogChangesNothing) {
  TForm1& f = Start();
  Load(WriteItem("item.bmp", Filled(2, 2, kRed)));
  f.TrackBar->setValue(30);
  // Gives the magnifier a surface, so that finding it still there afterwards shows that no export
  // ran; an export would have emptied it.
  MoveMouse(f.Image, {10, 10});
  dialogs_.answers.push_back(std::nullopt);
  Click(f.btnSave);
  EXPECT_EQ(f.Image->View().Bitmap().Width(), kViewWidth);
  EXPECT_EQ(f.TrackBar->value(), 30);
  EXPECT_TRUE(f.Image2->Surface().has_value());
  EXPECT_EQ(f.oPicture.file_name.toStdString(), dir_.File("item.bmp"));
}

}  // namespace
}  // namespace tarvelin::testing

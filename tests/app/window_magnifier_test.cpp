// SPDX-License-Identifier: MIT
// The magnifier in the window: its caption, what it shows and when it refreshes.
#include "preview/magnifier.h"
#include "window_fixture.h"

namespace tarvelin::testing {
namespace {

class WindowMagnifierTest : public WindowTest {
 protected:
  TColor32 Magnified(int x, int y) {
    const auto& surface = form().Image2->Surface();
    EXPECT_TRUE(surface.has_value());
    return surface ? Opaque(surface->Pixel(x, y)) : 0;
  }
};

TEST_F(WindowMagnifierTest, EnlargesTheSquareAroundThePointAtEachLevel) {
  TForm1& f = Start();
  // Left edge of the figure: the magnifier's centre column is the first grey one.
  MoveMouse(f.Image, {kFigureLeft, 100});
  for (int position = 1; position <= 4; ++position) {
    f.ZoomBar->setValue(position);
    EXPECT_EQ(f.Label4->text(), QString("Zoom %1x (%2, 100)").arg(4 * position).arg(kFigureLeft));
    EXPECT_EQ(Magnified(49, 50), kOpaqueBlack) << position;
    EXPECT_EQ(Magnified(50, 50), BodyGrey(0)) << position;
    EXPECT_EQ(Magnified(98, 50), BodyGrey(0)) << position;
    for (const QPoint frame : {QPoint(0, 50), QPoint(99, 50), QPoint(50, 0), QPoint(50, 99)}) {
      EXPECT_EQ(Magnified(frame.x(), frame.y()), Rgb(128, 128, 128)) << position;
    }
  }
  // One preview pixel is a block of 100 / 2d magnifier pixels: 2 at the first level.
  f.ZoomBar->setValue(1);
  MoveMouse(f.Image, {kFigureLeft + 1, 100});
  EXPECT_EQ(Magnified(47, 50), kOpaqueBlack);
  EXPECT_EQ(Magnified(48, 50), BodyGrey(0));
}

TEST_F(WindowMagnifierTest, ShowsTheBackdropWhereTheSquareLeavesThePreview) {
  TForm1& f = Start();
  MoveMouse(f.Image, {10, 10});
  // At the first level the square spans -15..34: the first 30 columns lie outside.
  EXPECT_EQ(Magnified(29, 50), Opaque(f.Image->View().Color));
  EXPECT_EQ(Magnified(30, 50), kOpaqueBlack);
  EXPECT_EQ(Magnified(50, 29), Opaque(f.Image->View().Color));
}

TEST_F(WindowMagnifierTest, MouseMoveClampsXTakesTheFocusAndKeepsYUnbounded) {
  TForm1& f = Start();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  MoveMouse(f.Image, {300, 120});
  EXPECT_EQ(f.Scene().MouseX, 260);
  EXPECT_EQ(f.Scene().MouseY, 120);
  EXPECT_EQ(f.Label4->text(), "Zoom 4x (260, 120)");
  EXPECT_EQ(QApplication::focusWidget(), f.ZoomBar);
  // With the button held, moves beyond the preview are reported as they are.
  MoveMouse(f.Image, {-5, 400}, Qt::LeftButton);
  EXPECT_EQ(f.Label4->text(), "Zoom 4x (-5, 400)");
}

TEST_F(WindowMagnifierTest, ZoomBarRefreshesAtTheLastSampledPoint) {
  TForm1& f = Start();
  MoveMouse(f.Image, {130, 95});
  f.ZoomBar->setValue(3);
  EXPECT_EQ(f.Label4->text(), "Zoom 12x (130, 95)");
  EXPECT_EQ(f.Scene().MouseX, 130);
}

TEST_F(WindowMagnifierTest, BodyChoiceAndViewClicksRefreshItOnceThePreviewHasRepainted) {
  TForm1& f = Start();
  const QPoint point{kFigureLeft + 5, 100};
  MoveMouse(f.Image, point);
  Click(f.grpGump->Button(2));
  EXPECT_EQ(Magnified(50, 50), BodyGrey(2)) << "the body chosen";
  Click(f.Image, point);
  EXPECT_EQ(Magnified(50, 50), Rgb(0, 255, 0)) << "into colour mode";
  Click(f.Image, point);
  EXPECT_EQ(Magnified(50, 50), BodyGrey(2)) << "back to the body";
}

TEST_F(WindowMagnifierTest, PickerChangeInColourModeLeavesTheFormerColourUntilTheNextRefresh) {
  TForm1& f = Start();
  Click(f.Image);
  MoveMouse(f.Image, {100, 100});
  EXPECT_EQ(Magnified(50, 50), Rgb(0, 255, 0));
  Click(f.ColorPicker, {50, 0});
  EXPECT_EQ(Magnified(50, 50), Rgb(0, 255, 0)) << "refreshed before the preview repainted";
  Settle();
  MoveMouse(f.Image, {100, 100});
  EXPECT_EQ(Magnified(50, 50), Rgb(0, 255, 255));
}

TEST_F(WindowMagnifierTest, ShownAgainItShowsItsEmptyBackgroundUntilTheNextRefresh) {
  TForm1& f = Start();
  MoveMouse(f.Image, {100, 100});
  ASSERT_TRUE(f.Image2->Surface().has_value());
  f.Image2->hide();
  f.Image2->show();
  EXPECT_FALSE(f.Image2->Surface().has_value());
  const QImage shot = f.Image2->grab().toImage();
  EXPECT_EQ(QColor(shot.pixel(50, 50)), f.palette().color(QPalette::Window));
}

}  // namespace
}  // namespace tarvelin::testing

// SPDX-License-Identifier: MIT
// The arrow pairs, their hidden fields and the placing of the item.
#include "window_fixture.h"

namespace tarvelin::testing {
namespace {

// Moves an item with the arrow pairs, or by writing the fields behind them, and checks that field,
// label, scene offset and layer rectangle agree. A change of field text is what places the item,
// so both ways end in the same handling. Horizontally the field and the offset have the same sign;
// vertically the sign flips, because the up arrow raises the field while the scene's Y grows
// downwards.
constexpr TColor32 kRed = Rgb(200, 0, 0);

class OffsetTest : public WindowTest {
 protected:
  void LoadItem(int width, int height) { Load(WriteItem("item.bmp", Filled(width, height, kRed))); }
  // Sends separate clicks instead of writing the total into the field, so every pixel of movement
  // goes through the arrow's own step.
  static void ClickTimes(QWidget* arrow, int times) {
    for (int i = 0; i < times; ++i) Click(arrow);
  }
};

TEST_F(OffsetTest, ArrowsMoveTheItemOnePixelTheWayTheyPoint) {
  TForm1& f = Start();
  LoadItem(2, 2);
  ClickTimes(f.UpX->UpButton(), 5);
  EXPECT_EQ(f.Edit1->text(), "5");
  EXPECT_EQ(f.Scene().OffsetX(), 5);
  EXPECT_EQ(f.Label1->text(), "X: 5");
  EXPECT_EQ(Shown(5, 0), kRed);
  // The column just left of the item is black again, so no trail of the earlier positions remains.
  EXPECT_EQ(Shown(4, 0), kOpaqueBlack);
  ClickTimes(f.UpY->UpButton(), 3);
  EXPECT_EQ(f.Edit2->text(), "3");
  EXPECT_EQ(f.Scene().OffsetY(), -3);
  EXPECT_EQ(f.Label2->text(), "Y: -3");
  // Three steps up give Y = -3, and a height of 2 puts the exclusive bottom at -1. The whole item
  // is above row 0.
  EXPECT_EQ(f.Scene().ItemLayer().Location, (TRect{5, -3, 7, -1}));
  EXPECT_EQ(Shown(5, 0), kOpaqueBlack) << "moved up out of the view";
}

TEST_F(OffsetTest, NothingHappensPastThreeHundredEitherWay) {
  struct Case {
    const char* what;
    bool horizontal;
    bool up;
    const char* start;
  };
  for (const Case c :
       {Case{"right at 300", true, true, "300"}, Case{"left at -300", true, false, "-300"},
        Case{"up at 300", false, true, "300"}, Case{"down at -300", false, false, "-300"}}) {
    TForm1& f = Start();
    LoadItem(2, 2);
    QLineEdit* field = c.horizontal ? f.Edit1 : f.Edit2;
    UpDown* pair = c.horizontal ? f.UpX : f.UpY;
    field->setText(c.start);
    // Taken after the field is set, so it holds the limit position: for "right at 300" the 2-pixel
    // item spans 300 to 302. The click has to leave exactly that.
    const TRect placed = f.Scene().ItemLayer().Location;
    const QString label = (c.horizontal ? f.Label1 : f.Label2)->text();
    Click(c.up ? pair->UpButton() : pair->DownButton());
    EXPECT_EQ(field->text(), c.start) << c.what;
    EXPECT_EQ(f.Scene().ItemLayer().Location, placed) << c.what;
    EXPECT_EQ((c.horizontal ? f.Label1 : f.Label2)->text(), label) << c.what;
  }
}

TEST_F(OffsetTest, ItemBeyondTheLeftEdgeShowsOnlyItsPartInsideWithoutWrapping) {
  TForm1& f = Start();
  TBitmap32 item = Filled(310, 1, kRed);
  // The marker tells which column of the item lands where: at offset -300, column 300 falls on
  // view column 0 and the last one, 309, on column 9. Column 10 is then past the item.
  item.SetPixel(300, 0, Rgb(0, 0, 200));
  Load(WriteItem("wide.bmp", item));
  f.Edit1->setText("-300");
  EXPECT_EQ(f.Scene().OffsetX(), -300);
  EXPECT_EQ(f.Label1->text(), "X: -300");
  EXPECT_EQ(Shown(0, 0), Rgb(0, 0, 200));
  EXPECT_EQ(Shown(9, 0), kRed);
  EXPECT_EQ(Shown(10, 0), kOpaqueBlack);
  // Column 451 is the last of the view, where pixels pushed over the left edge would reappear if
  // the drawing wrapped.
  EXPECT_EQ(Shown(451, 0), kOpaqueBlack) << "nothing wraps";
}

TEST_F(OffsetTest, FieldTextThatIsNoIntegerShowsTheConversionErrorAndChangesNothing) {
  TForm1& f = Start();
  LoadItem(2, 2);
  ClickTimes(f.UpX->UpButton(), 2);
  // The two clicks before give a nonzero offset to preserve; a failed conversion that fell back to
  // 0 would move the item and fail below.
  f.Edit1->setText("abc");
  EXPECT_EQ(dialogs_.errors, (std::vector<QString>{"'abc' is not a valid integer value."}));
  EXPECT_EQ(f.Scene().OffsetX(), 2);
  EXPECT_EQ(f.Label1->text(), "X: 2");
  EXPECT_EQ(f.Scene().ItemLayer().Location, (TRect{2, 0, 4, 2}));
}

TEST_F(OffsetTest, FieldsMoveTheEmptyLayerHarmlesslyBeforeAnyLoad) {
  TForm1& f = Start();
  // Writing the field is enough to set the offset, even with no item. The label shows the scene's
  // value, 8, and not the field's -8.
  f.Edit2->setText("-8");
  EXPECT_EQ(f.Scene().OffsetY(), 8);
  EXPECT_EQ(f.Label2->text(), "Y: 8");
  EXPECT_EQ(Shown(0, 8), kOpaqueBlack);
  EXPECT_TRUE(dialogs_.errors.empty());
}

}  // namespace
}  // namespace tarvelin::testing

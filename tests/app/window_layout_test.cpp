// SPDX-License-Identifier: MIT
// The window as it is first shown: its controls, texts, ranges, order and menu.
#include <QMenuBar>
#include <QToolTip>

#include "window_fixture.h"

namespace tarvelin::testing {
namespace {

using WindowLayoutTest = WindowTest;

// Starts a fresh window in each test and compares its live widgets with literal values, so a
// changed control has to be changed here too. The fixture clears the settings and supplies a hue
// table but loads no item, which is the state that these expectations describe. Geometry is
// relative to a widget's parent: the central widget for most controls, the group box for the radio
// buttons and the colour field.
TEST_F(WindowLayoutTest, WindowIsAFixedSizeCaptionedWindowWithoutMaximise) {
  TForm1& f = Start();
  EXPECT_EQ(f.windowTitle(), "Tarvelin 1.8.0");
  EXPECT_EQ(QApplication::applicationName(), "Tarvelin");
  EXPECT_EQ(f.centralWidget()->size(), QSize(471, 432));
  // The central widget begins right below the menu bar, so its 471 x 432 pixels do not include the
  // menu's height.
  EXPECT_EQ(f.centralWidget()->y(), f.menuBar()->height());
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  EXPECT_EQ(f.minimumSize(), f.maximumSize());
  EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(QApplication::font().pixelSize(), 11);
}

TEST_F(WindowLayoutTest, ControlsSitWhereTheLayoutPutsThemInCreationOrder) {
  TForm1& f = Start();
  struct Place {
    const char* name;
    QRect geometry;
  };
  // In creation order, which is the stacking order: later ones lie on top.
  const Place places[] = {
      {"TrackBar", {8, 308, 321, 29}},  {"grpGump", {8, 344, 113, 59}},
      {"btnLoad", {353, 348, 110, 25}}, {"UpX", {178, 347, 24, 21}},
      {"UpY", {202, 347, 17, 21}},      {"Edit1", {152, 347, 26, 21}},
      {"Edit2", {177, 347, 25, 21}},    {"btnBlend", {245, 343, 102, 21}},
      {"Image", {8, 8, 452, 294}},      {"Image2", {358, 200, 100, 100}},
      {"ZoomBar", {365, 326, 98, 15}},  {"btnSave", {374, 400, 89, 25}},
      {"CheckBox", {127, 385, 97, 17}}, {"HueNumber", {127, 403, 112, 22}},
      {"Image3", {16, 408, 95, 17}},    {"GroupBox1", {245, 367, 102, 58}},
  };
  // Qt appends a child to this list when it is created, and raise() or lower() would move it
  // within the list. Rising indices therefore prove the stacking order as well.
  const QObjectList& children = f.centralWidget()->children();
  qsizetype previous = -1;
  for (const Place& p : places) {
    // The search stays among direct children, so a control that was moved into a group box is not
    // found, and the assertion stops the test before the null pointer is used.
    auto* w = f.centralWidget()->findChild<QWidget*>(p.name, Qt::FindDirectChildrenOnly);
    ASSERT_NE(w, nullptr) << p.name;
    EXPECT_EQ(w->geometry(), p.geometry) << p.name;
    const qsizetype index = children.indexOf(w);
    EXPECT_GT(index, previous) << p.name << " is created out of order";
    previous = index;
  }
  // The picker is a child of the group box, so its position counts from the box's corner: x 1 to
  // 100 and y 16 to 56.
  auto* picker = f.GroupBox1->findChild<QWidget*>("ColorPicker");
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->geometry(), QRect(1, 16, 100, 41));
  // The labels lie beneath every other control.
  for (QLabel* label : {f.Label1, f.Label2, f.Label4}) {
    EXPECT_LT(children.indexOf(label), children.indexOf(f.TrackBar)) << label->objectName();
  }
  EXPECT_EQ(f.Label1->pos(), QPoint(127, 344));
  EXPECT_EQ(f.Label2->pos(), QPoint(127, 357));
  EXPECT_EQ(f.Label4->pos(), QPoint(365, 308));
}

TEST_F(WindowLayoutTest, TheColourFieldIsFramedOnAllFourSides) {
  TForm1& f = Start();
  // The box is drawn into an image and sampled there. Widget coordinates equal image pixels at a
  // device pixel ratio of 1.
  const QImage box = f.GroupBox1->grab().toImage();
  // The field covers 1..100 x 16..56; the frame runs just outside it.
  const QRgb frame = box.pixel(50, 15);
  EXPECT_NE(frame, box.pixel(50, 14)) << "the top line stands out from the window";
  // The top line at y 15 serves as the reference colour. These points are the middles of the
  // bottom, left and right lines and two opposite corners, at (0, 15) and (101, 57), where a line
  // one pixel short would show.
  for (const QPoint& side :
       {QPoint(50, 57), QPoint(0, 30), QPoint(101, 30), QPoint(0, 15), QPoint(101, 57)}) {
    EXPECT_EQ(box.pixel(side), frame) << side.x() << "," << side.y();
  }
}

TEST_F(WindowLayoutTest, FirstShownStateAfterStartUp) {
  TForm1& f = Start();
  EXPECT_EQ(f.Label1->text(), "X: 0");
  EXPECT_EQ(f.Label2->text(), "Y: 0");
  // The label shows four times the zoom bar's position, so position 1 reads as 4x.
  EXPECT_EQ(f.Label4->text(), "Zoom 4x (0, 0)");
  EXPECT_FALSE(f.TrackBar->isEnabled());
  EXPECT_EQ(f.TrackBar->value(), 0);
  EXPECT_TRUE(f.ZoomBar->isEnabled());
  EXPECT_EQ(f.ZoomBar->value(), 1);
  EXPECT_TRUE(f.grpGump->isEnabled());
  EXPECT_EQ(f.grpGump->ItemIndex(), 0);
  EXPECT_FALSE(f.UpX->isEnabled());
  EXPECT_FALSE(f.UpY->isEnabled());
  EXPECT_EQ(f.Edit1->text(), "0");
  EXPECT_EQ(f.Edit2->text(), "0");
  // isVisible() is also false for a child of a hidden window. Start() has shown the window, so the
  // result here means that the edit itself is hidden.
  EXPECT_FALSE(f.Edit1->isVisible());
  EXPECT_FALSE(f.Edit2->isVisible());
  EXPECT_FALSE(f.btnBlend->isEnabled());
  EXPECT_EQ(f.btnBlend->text(), "Blend");
  // The hue table is present in this test, so the box is disabled for want of an item; loading one
  // with the table in place enables it.
  EXPECT_FALSE(f.CheckBox->isEnabled());
  EXPECT_FALSE(f.CheckBox->isChecked());
  EXPECT_FALSE(f.HueNumber->isEnabled());
  EXPECT_EQ(f.HueNumber->Text(), "1");
  EXPECT_TRUE(f.Image3->isVisible());
  EXPECT_TRUE(f.Image3->View().Bitmap().Empty());
  EXPECT_TRUE(f.ColorPicker->isEnabled());
  EXPECT_EQ(f.ColorPicker->SelectedColor(), 0xFF00FF00u);
  EXPECT_TRUE(f.btnLoad->isEnabled());
  EXPECT_FALSE(f.btnSave->isEnabled());
  EXPECT_TRUE(f.mnOpen->isEnabled());
  EXPECT_FALSE(f.mnSave->isEnabled());
  EXPECT_FALSE(f.Scene().ItemLoaded());
  EXPECT_EQ(f.Scene().OffsetX(), 0);
  EXPECT_EQ(f.Scene().OffsetY(), 0);
  EXPECT_EQ(f.Image->View().Tag, 0);
  EXPECT_FALSE(f.Image2->Surface().has_value()) << "the magnifier shows its empty background";
}

TEST_F(WindowLayoutTest, TextsHintsAndRanges) {
  TForm1& f = Start();
  EXPECT_EQ(f.btnLoad->text(), "Obrázek ze souboru");
  EXPECT_EQ(f.btnSave->text(), "Uložit obrázek");
  EXPECT_EQ(f.CheckBox->text(), "Partial hue");
  EXPECT_EQ(f.grpGump->title(), " Pozadí : ");
  EXPECT_EQ(f.GroupBox1->title(), " Barva pozadí ");
  struct Hint {
    QWidget* control;
    const char* text;
  };
  // The list's elements must share one type for the loop to deduce it, so each entry names Hint.
  // Its conversion to QWidget* lets different control classes stand in one table.
  for (const Hint& h :
       {Hint{f.btnLoad, "Nahrát obrázek itemu ze souboru"},
        Hint{f.btnBlend, "Nastavení módu překreslování itemu proti pozadí"},
        Hint{f.btnSave, "Uložit obrázek itemu"}, Hint{f.CheckBox, "Použít barvu na obarveni itemu"},
        Hint{f.HueNumber, "Čislo barvy 0-2999"}, Hint{f.GroupBox1, "Vyberte barvu pozadí"},
        Hint{f.ColorPicker, "Vyberte barvu pozadí"}}) {
    // QString reads the literal as UTF-8, so the Czech texts compare correctly while this source
    // is stored as UTF-8.
    EXPECT_EQ(h.control->toolTip(), QString(h.text)) << h.control->objectName().toStdString();
  }
  // A braced list of different pointer types has no common type to deduce, hence the casts to
  // QWidget*.
  for (QWidget* plain : {static_cast<QWidget*>(f.TrackBar), static_cast<QWidget*>(f.ZoomBar),
                         static_cast<QWidget*>(f.grpGump), static_cast<QWidget*>(f.Image),
                         static_cast<QWidget*>(f.UpX), static_cast<QWidget*>(f.Label1)}) {
    EXPECT_TRUE(plain->toolTip().isEmpty()) << plain->objectName().toStdString();
  }
  EXPECT_EQ(f.TrackBar->minimum(), 0);
  EXPECT_EQ(f.TrackBar->maximum(), 255);
  EXPECT_EQ(f.TrackBar->pageStep(), 1);
  EXPECT_EQ(f.TrackBar->tickPosition(), QSlider::TicksAbove);
  EXPECT_EQ(f.ZoomBar->minimum(), 1);
  EXPECT_EQ(f.ZoomBar->maximum(), 4);
  // A page step of 2 takes the bar from 1 to 3, and the next one stops at the maximum of 4.
  EXPECT_EQ(f.ZoomBar->pageStep(), 2);
  EXPECT_EQ(f.ZoomBar->tickPosition(), QSlider::TicksBelow);
}

TEST_F(WindowLayoutTest, RadioItemsStandColumnByColumn) {
  TForm1& f = Start();
  const char* const items[] = {"Muž", "Žena", "Elf", "Elfka"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(f.grpGump->Button(i)->text(), QString(items[i]));
  const QRect man = f.grpGump->Button(0)->geometry();
  const QRect woman = f.grpGump->Button(1)->geometry();
  const QRect elf = f.grpGump->Button(2)->geometry();
  const QRect elf_woman = f.grpGump->Button(3)->geometry();
  // The columns adjoin: the first starts at 8 and is 51 wide, so the second starts at 8 + 51 = 59.
  // Items 0 and 1 fill the first column, 2 and 3 the second.
  EXPECT_EQ(man.x(), 8);
  EXPECT_EQ(man.width(), 51);
  EXPECT_EQ(woman.x(), man.x());
  EXPECT_GT(woman.y(), man.y());
  EXPECT_EQ(elf.x(), 59);
  EXPECT_EQ(elf.y(), man.y());
  EXPECT_EQ(elf_woman.x(), elf.x());
  EXPECT_EQ(elf_woman.y(), woman.y());
  EXPECT_LE(woman.bottom(), f.grpGump->height());
}

TEST_F(WindowLayoutTest, TabVisitsTheFocusableControlsInOrderStartingAtTheLoadButton) {
  TForm1& f = Start();
  // Enable everything that start-up disables, so each stop of the order shows.
  for (QWidget* w : {static_cast<QWidget*>(f.btnSave), static_cast<QWidget*>(f.TrackBar),
                     static_cast<QWidget*>(f.btnBlend), static_cast<QWidget*>(f.CheckBox),
                     static_cast<QWidget*>(f.HueNumber)}) {
    // Tab passes over disabled widgets, so without this step those stops would be missing from the
    // walk.
    w->setEnabled(true);
  }
  // focusWidget() is null while the application has no active window, so the test has to wait for
  // activation before it looks at the focus.
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  EXPECT_EQ(QApplication::focusWidget(), f.btnLoad);
  // The radio group is a single stop, at its checked button, and the hue number is reached through
  // its inner editor. The last entry is the load button again, which proves that the order closes
  // into a ring.
  const QWidget* expected[] = {f.btnSave,  f.TrackBar, f.grpGump->Button(0),  f.ZoomBar,
                               f.btnBlend, f.CheckBox, f.HueNumber->Editor(), f.btnLoad};
  for (const QWidget* next : expected) {
    // The key goes to whichever widget has the focus now, so one wrong stop also shifts the stops
    // after it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
  }
}

TEST_F(WindowLayoutTest, MenuHoldsOpenAndSaveWithTheirShortcuts) {
  TForm1& f = Start();
  const QList<QAction*> top = f.menuBar()->actions();
  // The counts are asserted before indexing, so a missing entry ends the test instead of reading
  // past the list.
  ASSERT_EQ(top.size(), 1);
  EXPECT_EQ(top[0]->text(), "Soubor");
  const QList<QAction*> items = f.mnFile->actions();
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0], f.mnOpen);
  EXPECT_EQ(items[1], f.mnSave);
  EXPECT_EQ(f.mnOpen->text(), "Otevřít");
  EXPECT_EQ(f.mnOpen->shortcut(), QKeySequence("Ctrl+O"));
  EXPECT_EQ(f.mnSave->text(), "Uložit");
  EXPECT_EQ(f.mnSave->shortcut(), QKeySequence("Ctrl+S"));
}

TEST_F(WindowLayoutTest, OffsetLabelWidensToTheRightAsItsTextGrows) {
  TForm1& f = Start();
  // geometry() returns a reference to the label's current rectangle. The copy keeps the old one
  // for comparison after the caption changes.
  const QRect short_text = f.Label1->geometry();
  SetCaption(f.Label1, "X: -300");
  EXPECT_EQ(f.Label1->x(), short_text.x());
  EXPECT_GT(f.Label1->width(), short_text.width());
  EXPECT_EQ(f.UpX->geometry(), QRect(178, 347, 24, 21)) << "the arrows do not move";
}

}  // namespace
}  // namespace tarvelin::testing

// SPDX-License-Identifier: MIT
// When the controls raise their events: on every change, by user or program,
// and never for a value the control already has.
#include <QSignalSpy>

#include "app/widgets/colour_picker_hs.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "app/widgets/up_down.h"
#include "window_fixture.h"

namespace tarvelin::testing {
namespace {

TEST(ControlEventsTest, TextSliderAndCheckBoxFireOnChangeOnly) {
  QLineEdit edit("0");
  QSignalSpy text_changes(&edit, &QLineEdit::textChanged);
  edit.setText("0");
  edit.setText("5");
  EXPECT_EQ(text_changes.count(), 1);

  QSlider slider(Qt::Horizontal);
  slider.setRange(0, 255);
  QSignalSpy moves(&slider, &QSlider::valueChanged);
  slider.setValue(0);
  slider.setValue(400);
  EXPECT_EQ(slider.value(), 255) << "a position set by the program is clamped first";
  slider.setValue(255);
  EXPECT_EQ(moves.count(), 1);

  QCheckBox box;
  QSignalSpy clicks(&box, &QCheckBox::toggled);
  box.setChecked(false);
  box.setChecked(true);
  box.setChecked(true);
  EXPECT_EQ(clicks.count(), 1);
}

TEST(ControlEventsTest, RadioGroupClicksOnlyWhenTheSelectionChanges) {
  RadioGroup group("g", {"a", "b", "c", "d"}, 2, 0, nullptr);
  group.resize(113, 59);
  group.show();
  QSignalSpy clicks(&group, &RadioGroup::Clicked);
  QTest::mouseClick(group.Button(0), Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 0) << "the selected item clicked again";
  QTest::mouseClick(group.Button(3), Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(group.ItemIndex(), 3);
  // Only the selected item is a stop of the Tab order.
  EXPECT_EQ(group.Button(3)->focusPolicy(), Qt::StrongFocus);
  EXPECT_EQ(group.Button(0)->focusPolicy(), Qt::ClickFocus);
}

// Sends a mouse event to the picker; QTest would take the point (0, 0) for the middle.
void SendMouse(ColorPickerHS& picker, QEvent::Type type, QPointF at) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, picker.mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(&picker, &event);
}

void ClickAt(ColorPickerHS& picker, QPointF at) {
  SendMouse(picker, QEvent::MouseButtonPress, at);
  SendMouse(picker, QEvent::MouseButtonRelease, at);
}

TEST(ControlEventsTest, PickerSelectsUnderThePointerClampedAndFiresOnNewColoursOnly) {
  ColorPickerHS picker(nullptr);
  picker.resize(100, 41);
  picker.show();
  EXPECT_EQ(picker.SelectedColor(), 0xFF00FF00u);
  EXPECT_NEAR(picker.Selection().hue, 1.0 / 3, 1e-6);
  EXPECT_EQ(picker.Selection().saturation, 1.0);
  QSignalSpy changes(&picker, &ColorPickerHS::Changed);
  picker.SetSelectedColor(0xFF00FF00);
  EXPECT_EQ(changes.count(), 0);

  struct Case {
    QPointF at;
    TColor32 colour;
  };
  const Case cases[] = {
      {{0, 0}, Rgb(255, 0, 0)},     // the top left corner: hue 0, red
      {{50, 0}, Rgb(0, 255, 255)},  // hue one half
      // The bottom row: saturation 1/41, the least a click can pick; not grey.
      {{0, 40}, HueSaturationColour({0, 1.0 / 41})},
  };
  for (const Case& c : cases) {
    ClickAt(picker, c.at);
    EXPECT_EQ(picker.SelectedColor(), c.colour) << c.at.x() << "," << c.at.y();
  }
  EXPECT_EQ(changes.count(), 3);
  EXPECT_NE(HueSaturationColour({0, 1.0 / 41}), Rgb(128, 128, 128));

  // A drag beyond the field picks what a click on the nearest pixel of the field picks.
  const struct {
    QPointF to;
    QPointF edge;
  } drags[] = {
      {{-40, -40}, {0, 0}},
      {{500, 500}, {99, 40}},
      {{50, 100}, {50, 40}},
      {{150, 20}, {99, 20}},
  };
  for (const auto& d : drags) {
    ClickAt(picker, d.edge);
    const TColor32 clicked = picker.SelectedColor();
    SendMouse(picker, QEvent::MouseButtonPress, {10, 10});
    SendMouse(picker, QEvent::MouseMove, d.to);
    EXPECT_EQ(picker.SelectedColor(), clicked) << d.to.x() << "," << d.to.y();
    const int before = changes.count();
    SendMouse(picker, QEvent::MouseMove, d.to);
    EXPECT_EQ(changes.count(), before) << "the same colour again";
    SendMouse(picker, QEvent::MouseButtonRelease, d.to);
  }
}

TEST(ControlEventsTest, PickerMarkerIsACircleOfTheSelectedColourOutlinedInBlack) {
  ColorPickerHS picker(nullptr);
  picker.resize(100, 41);
  const QImage shot = picker.grab().toImage();
  // The marker at (33.3, 0): its inside is green, its outline dark; far away the field shows.
  EXPECT_EQ(shot.pixel(33, 2) & 0xFFFFFF, 0x00FF00u);
  EXPECT_LT(qGray(shot.pixel(33, 4)), 80);
  EXPECT_EQ(QColor(shot.pixel(0, 20)).hue(), 0) << "red at the left edge";
}

TEST(ControlEventsTest, SpinEditTakesOnlyNumberKeysAndStepsWithoutBounds) {
  SpinEdit spin(nullptr);
  spin.resize(112, 22);
  spin.SetValue(1);
  spin.show();
  QSignalSpy changes(&spin, &SpinEdit::Changed);
  QLineEdit* editor = spin.Editor();
  editor->setFocus();
  editor->end(false);
  QTest::keyClicks(editor, "2a-");
  EXPECT_EQ(spin.Text(), "12-") << "the letter is refused";
  QTest::keyClick(editor, Qt::Key_Return);
  QTest::keyClick(editor, Qt::Key_Backspace);
  EXPECT_EQ(spin.Text(), "12");
  EXPECT_EQ(spin.Value(), 12);
  QTest::keyClick(editor, Qt::Key_Up);
  EXPECT_EQ(spin.Text(), "13");
  QTest::mouseClick(spin.DownButton(), Qt::LeftButton);
  EXPECT_EQ(spin.Text(), "12");
  spin.SetText("");
  EXPECT_EQ(spin.Value(), 0) << "a text that spells no integer counts as 0";
  QTest::mouseClick(spin.DownButton(), Qt::LeftButton);
  EXPECT_EQ(spin.Text(), "-1") << "no lower bound";
  EXPECT_EQ(changes.count(), 7);
}

TEST(ControlEventsTest, ArrowPairStepsItsFieldByOneWithinItsRange) {
  QLineEdit field("299");
  UpDown pair(Qt::Horizontal, &field, -300, 300, nullptr);
  pair.resize(24, 21);
  pair.show();
  QSignalSpy changes(&field, &QLineEdit::textChanged);
  QTest::mouseClick(pair.UpButton(), Qt::LeftButton);
  EXPECT_EQ(field.text(), "300");
  QTest::mouseClick(pair.UpButton(), Qt::LeftButton);
  EXPECT_EQ(field.text(), "300") << "nothing happens past the end";
  EXPECT_EQ(changes.count(), 1);
  field.setText("-300");
  QTest::mouseClick(pair.DownButton(), Qt::LeftButton);
  EXPECT_EQ(field.text(), "-300");
  // The next step starts from whatever text the field holds.
  field.setText("7");
  QTest::mouseClick(pair.DownButton(), Qt::LeftButton);
  EXPECT_EQ(field.text(), "6");
  EXPECT_EQ(pair.DownButton()->arrowType(), Qt::LeftArrow);
  EXPECT_TRUE(pair.UpButton()->autoRepeat());
}

}  // namespace
}  // namespace tarvelin::testing

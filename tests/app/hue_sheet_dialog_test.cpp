// SPDX-License-Identifier: MIT
// The dialog of "Uložit list odstínů…" checks the list before it closes.
#include "app/dialogs/hue_sheet_dialog.h"

#include <QDialogButtonBox>
#include <QPushButton>

#include "window_fixture.h"

namespace tarvelin::testing {
namespace {

// Shows the dialog with a hue list, a column count and the highest hue allowed, presses OK and
// checks what the user then sees. A bad list keeps the dialog open, with the reason shown under
// the field and the focus back in it; a good one closes it as accepted, with Answers() holding the
// values.
QPushButton* OkButton(const HueSheetDialog& dialog) {
  return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

TEST(HueSheetDialogTest, StaysOpenAndSaysUnderTheFieldWhatIsWrong) {
  struct Case {
    const char* list;
    const char* problem;
  };
  // One case for each kind of mistake. The last lists 1001 hues, one over the limit, and 2990-3000
  // is reported by its first hue out of range, 3000.
  const Case cases[] = {
      {"", "Zadejte aspoň jeden odstín."},
      {"1,,2", "V seznamu je prázdná položka (dvě čárky za sebou nebo čárka na kraji)."},
      {"0x21", "„0x21“ není číslo odstínu ani rozsah N-M."},
      {"2990-3000", "Odstín 3000 je mimo rozsah 1–2999."},
      {"20-10", "Rozsah „20-10“ je obrácený: začátek je větší než konec."},
      {"33, 33", "Odstín 33 je v seznamu dvakrát."},
      {"1-10,5-15", "Odstín 5 je v seznamu dvakrát (v „1-10“ a v „5-15“)."},
      {"1-1000,2000", "Seznam má víc než 1000 odstínů."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    HueSheetDialog dialog({c.list, 4, 2999}, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_FALSE(dialog.Problem()->isVisible());
    QTest::mouseClick(OkButton(dialog), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.Problem()->isVisible());
    EXPECT_EQ(dialog.Problem()->text(), QString::fromUtf8(c.problem));
    EXPECT_TRUE(dialog.HueList()->hasFocus());
    EXPECT_GT(dialog.Problem()->geometry().top(), dialog.HueList()->geometry().bottom());
    EXPECT_LT(dialog.Problem()->geometry().bottom(), dialog.Columns()->geometry().top());
    // Editing the list takes the message away.
    QTest::keyClick(dialog.HueList(), Qt::Key_End);
    // A trailing space does not mend the list; the edit alone hides the message.
    QTest::keyClick(dialog.HueList(), Qt::Key_Space);
    EXPECT_FALSE(dialog.Problem()->isVisible());
  }
}

TEST(HueSheetDialogTest, ClosesOnAGoodListWithItsAnswers) {
  HueSheetDialog dialog({"7, 1-3", 0, 56}, nullptr);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  // Columns changes from 0 to 5 so that Answers() must read the control, while the list keeps its
  // spacing as typed.
  dialog.Columns()->setValue(5);
  QTest::mouseClick(OkButton(dialog), Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Answers(), (HueSheetQuestion{"7, 1-3", 5, 56}));
}

}  // namespace
}  // namespace tarvelin::testing

// SPDX-License-Identifier: MIT
// `tarvelin ITEM`: the item named on the command line.
#include "app/startup/startup_item.h"

#include "window_fixture.h"

namespace tarvelin::testing {
namespace {

class StartupItemTest : public WindowTest {
 protected:
  // Starts the window as main() does with file as its argument, the hue table
  // in place, and lets start-up run until the load has had its turn.
  TForm1& StartWith(const std::string& file) {
    startup_.reset();
    QSettings().clear();
    const std::string hues_path = dir_.File("hues.mul");
    WriteFile(hues_path, FullHueFile());
    form_ = std::make_unique<TForm1>(hues_, hues_path, TestBodies(), dialogs_);
    startup_ = std::make_unique<StartupItem>(*form_, file);
    form_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return form_->Scene().ItemLoaded() || !dialogs_.errors.empty(); }, 5000));
    return *form_;
  }

  std::unique_ptr<StartupItem> startup_;
};

TEST_F(StartupItemTest, LoadsTheItemOnceTheHueTableIsRead) {
  const std::string item = WriteItem("item.bmp", Filled(60, 60, Rgb(200, 0, 0)));
  TForm1& f = StartWith(item);
  EXPECT_TRUE(f.Scene().ItemLoaded());
  EXPECT_EQ(f.Scene().ItemFile(), item);
  EXPECT_EQ(Shown(10, 10), Rgb(200, 0, 0));
  // Offered only when the table was read before the load.
  EXPECT_TRUE(f.CheckBox->isEnabled());
  EXPECT_TRUE(dialogs_.errors.empty()) << dialogs_.errors[0];
}

TEST_F(StartupItemTest, ABadArgumentGetsTheErrorBox) {
  const std::string bad = dir_.File("bad.bmp");
  WriteFile(bad, {'B', 'M', 0, 0});
  StartWith(bad);
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  Load(bad);  // the same file through the open dialog
  ASSERT_EQ(dialogs_.errors.size(), 2u);
  EXPECT_EQ(dialogs_.errors[0], dialogs_.errors[1]);

  for (const std::string& no_file : {dir_.File("missing.bmp"), dir_.path().string()}) {
    dialogs_.errors.clear();
    TForm1& f = StartWith(no_file);
    ASSERT_EQ(dialogs_.errors.size(), 1u);
    EXPECT_TRUE(
        dialogs_.errors[0].startsWith("Cannot open file \"" + QString::fromStdString(no_file)))
        << dialogs_.errors[0];
    EXPECT_FALSE(f.Scene().ItemLoaded());
  }
}

}  // namespace
}  // namespace tarvelin::testing

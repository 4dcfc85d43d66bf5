// SPDX-License-Identifier: MIT
// Dropping files on the window.
#include "app/features/drop_feature.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "window_fixture.h"

namespace tarvelin::testing {
namespace {

constexpr TColor32 kRed = Rgb(200, 0, 0);
constexpr TColor32 kBlue = Rgb(0, 0, 200);

// A drag event whose source proposes an action of its own.
template <typename Event>
class Proposing : public Event {
 public:
  Proposing(Qt::DropAction proposed, const QPointF& at, Qt::DropActions actions,
            const QMimeData* data)
      : Event(at.toPoint(), actions, data, Qt::LeftButton, Qt::NoModifier) {
    this->m_defaultAction = this->m_dropAction = proposed;
  }
};

class DropFeatureTest : public WindowTest {
 protected:
  // Drags urls onto widget with the source offering actions and proposing one
  // of them and, when the drag is taken, drops them; returns the action the
  // drop was taken as, or nullopt when the drag or the drop was refused.
  static std::optional<Qt::DropAction> DropAs(QWidget* widget, const QList<QUrl>& urls,
                                              Qt::DropActions actions, Qt::DropAction proposed) {
    QMimeData data;
    data.setUrls(urls);
    const QPointF at = QPointF(widget->rect().center());
    Proposing<QDragEnterEvent> enter(proposed, at, actions, &data);
    QApplication::sendEvent(widget, &enter);
    if (!enter.isAccepted()) return std::nullopt;
    Proposing<QDropEvent> drop(proposed, at, actions, &data);
    QApplication::sendEvent(widget, &drop);
    if (!drop.isAccepted()) return std::nullopt;
    return drop.dropAction();
  }
  static bool Drop(QWidget* widget, const QList<QUrl>& urls) {
    return DropAs(widget, urls, Qt::CopyAction, Qt::CopyAction).has_value();
  }
  static QUrl FileUrl(const std::string& path) {
    return QUrl::fromLocalFile(QString::fromStdString(path));
  }
  // Waits for the queued load of a drop.
  bool WaitForItemFile(const std::string& path) {
    return QTest::qWaitFor([&] { return form().Scene().ItemFile() == path; }, 5000);
  }
};

TEST_F(DropFeatureTest, LoadsTheFirstDroppedFileAsTheDialogWould) {
  TForm1& f = Start();
  DropFeature drop(f);
  const std::string red = WriteItem("red.bmp", Filled(60, 60, kRed));
  const std::string blue = WriteItem("blue.bmp", Filled(60, 60, kBlue));
  ASSERT_TRUE(Drop(f.Image, {FileUrl(red)}));
  ASSERT_TRUE(WaitForItemFile(red));
  EXPECT_EQ(Shown(10, 10), kRed);
  EXPECT_TRUE(f.btnSave->isEnabled());
  EXPECT_EQ(f.oPicture.file_name.toStdString(), red);

  // Of two, the first; on a text field too.
  ASSERT_TRUE(Drop(f.HueNumber->Editor(), {FileUrl(blue), FileUrl(red)}));
  ASSERT_TRUE(WaitForItemFile(blue));
  EXPECT_EQ(Shown(10, 10), kBlue);
  EXPECT_TRUE(dialogs_.errors.empty()) << dialogs_.errors[0];
}

TEST_F(DropFeatureTest, TakesTheDropAsACopyWhateverTheSourceProposes) {
  TForm1& f = Start();
  DropFeature drop(f);
  const std::string item = WriteItem("item.bmp", Filled(60, 60, kRed));
  const struct {
    Qt::DropActions offered;
    Qt::DropAction proposed;
    std::optional<Qt::DropAction> taken;
  } kCases[] = {
      {Qt::CopyAction | Qt::MoveAction, Qt::MoveAction, Qt::CopyAction},
      {Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::LinkAction, Qt::CopyAction},
      {Qt::CopyAction, Qt::CopyAction, Qt::CopyAction},
      {Qt::MoveAction, Qt::MoveAction, std::nullopt},  // a move only: refused
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.proposed));
    EXPECT_EQ(DropAs(f.Image, {FileUrl(item)}, c.offered, c.proposed), c.taken);
  }
  ASSERT_TRUE(WaitForItemFile(item));
  EXPECT_TRUE(dialogs_.errors.empty()) << dialogs_.errors[0];
}

TEST_F(DropFeatureTest, ABadFileGetsTheLoadsMessage) {
  TForm1& f = Start();
  DropFeature drop(f);
  const std::string bad = dir_.File("bad.bmp");
  WriteFile(bad, {'B', 'M', 0, 0});
  // The message an open dialog's load gives.
  Load(bad);
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  ASSERT_TRUE(Drop(&f, {FileUrl(bad)}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs_.errors.size() == 2; }, 5000));
  EXPECT_EQ(dialogs_.errors[1], dialogs_.errors[0]);
}

TEST_F(DropFeatureTest, RefusesFoldersAndWhatIsNoLocalFile) {
  TForm1& f = Start();
  DropFeature drop(f);
  const std::string item = WriteItem("item.bmp", Filled(60, 60, kRed));
  const QList<QList<QUrl>> kRefused = {
      {QUrl::fromLocalFile(QString::fromStdString(dir_.path().string()))},
      {QUrl("https://example.org/item.bmp")},
      {FileUrl(dir_.File("missing.bmp"))},
      {QUrl::fromLocalFile(QString::fromStdString(dir_.path().string())), FileUrl(item)},
  };
  for (const QList<QUrl>& urls : kRefused) {
    SCOPED_TRACE(urls.front().toString().toStdString());
    EXPECT_FALSE(Drop(f.Image, urls));
  }
  Settle();
  EXPECT_FALSE(f.Scene().ItemLoaded());
  EXPECT_TRUE(f.Scene().ItemFile().empty());
  EXPECT_TRUE(dialogs_.errors.empty());
}

}  // namespace
}  // namespace tarvelin::testing

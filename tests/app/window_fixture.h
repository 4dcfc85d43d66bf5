// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSettings>
#include <QTest>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/dialogs/user_dialogs.h"
#include "app/form/tform1.h"
#include "files/bmp/bmp_writer.h"
#include "support/hue_fixture.h"
#include "support/pixels.h"
#include "support/temp_dir.h"

// Lets test messages and failures name Qt strings.
inline std::ostream& operator<<(std::ostream& out, const QString& text) {
  return out << text.toStdString();
}
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace tarvelin {
inline void PrintTo(const PictureFilter& filter, std::ostream* out) {
  *out << filter.description << " | " << filter.patterns;
}
}  // namespace tarvelin

namespace tarvelin::testing {

// The pixel as a view shows it: its alpha ignored.
constexpr TColor32 Opaque(TColor32 c) { return c | 0xFF000000u; }

// Answers the window's modal windows instead of a user.
class FakeDialogs : public UserDialogs {
 public:
  void ShowError(const QString& text) override { errors.push_back(text); }
  void ShowMessage(const QString& text) override { messages.push_back(text); }
  bool Execute(TPictureDialog& dialog) override {
    shown.push_back(dialog);
    if (answers.empty() || !answers.front()) {
      if (!answers.empty()) answers.pop_front();
      return false;
    }
    dialog.file_name = *answers.front();
    answers.pop_front();
    return true;
  }
  bool AskHueSheet(HueSheetQuestion& question) override {
    sheet_shown.push_back(question);
    if (sheet_answers.empty()) return false;
    const std::optional<HueSheetQuestion> answer = sheet_answers.front();
    sheet_answers.pop_front();
    if (answer) question = *answer;
    return answer.has_value();
  }
  bool AskPutGump(PutGumpQuestion& question) override {
    put_shown.push_back(question);
    if (put_answers.empty()) return false;
    const std::function<bool(PutGumpQuestion&)> answer = std::move(put_answers.front());
    put_answers.pop_front();
    return answer(question);
  }

  std::optional<QString> ChooseFolder(const QString& caption, const QString& start) override {
    folders_shown.push_back({caption, start});
    return Next(folder_answers);
  }
  std::optional<int> AskInteger(const QString& caption, const QString& label, int value, int min,
                                int max) override {
    integers_shown.push_back({caption, label, value, min, max});
    return Next(integer_answers);
  }

  // The next dialogs' answers in turn: a path confirms it, nullopt cancels.
  // With none left, a dialog is cancelled.
  std::deque<std::optional<QString>> answers;
  // The same for the folder dialogs and the number input dialogs.
  std::deque<std::optional<QString>> folder_answers;
  std::deque<std::optional<int>> integer_answers;
  struct FolderDialog {
    QString caption, start;
  };
  struct IntegerDialog {
    QString caption, label;
    int value, min, max;
  };
  std::vector<FolderDialog> folders_shown;
  std::vector<IntegerDialog> integers_shown;
  std::vector<TPictureDialog> shown;  // each dialog as it was shown
  // The hue sheet dialogs' answers in turn, as answers are; each as it was shown.
  std::deque<std::optional<HueSheetQuestion>> sheet_answers;
  std::vector<HueSheetQuestion> sheet_shown;
  // The put dialogs' answers in turn: each answers the question it is given
  // and confirms with true; with none left, the dialog is cancelled.
  std::deque<std::function<bool(PutGumpQuestion&)>> put_answers;
  std::vector<PutGumpQuestion> put_shown;
  std::vector<QString> errors;
  std::vector<QString> messages;

 private:
  template <typename T>
  static std::optional<T> Next(std::deque<std::optional<T>>& queue) {
    std::optional<T> answer;
    if (!queue.empty()) {
      answer.swap(queue.front());
      queue.pop_front();
    }
    return answer;
  }
};

// The box that every test body's figure fills: inclusive bounds.
inline constexpr int kFigureLeft = 41, kFigureTop = 54, kFigureRight = 138, kFigureBottom = 221;

// The grey of test body i's figure; each body is otherwise opaque black.
constexpr TColor32 BodyGrey(int i) {
  const auto v = static_cast<std::uint8_t>(40 * (i + 1));
  return Rgb(v, v, v);
}

inline TBitmap32List TestBodies() {
  TBitmap32List bodies;
  for (int i = 0; i < 4; ++i) {
    bodies[i] = Filled(kBodyWidth, kBodyHeight, kOpaqueBlack);
    bodies[i].FillRect(kFigureLeft, kFigureTop, kFigureRight + 1, kFigureBottom + 1, BodyGrey(i));
  }
  return bodies;
}

// A hue file of 3000 hues whose every shade word names its offset (OffsetWordHueFile).
inline std::vector<std::uint8_t> FullHueFile() { return OffsetWordHueFile(265500); }

// The shade i of hue n in FullHueFile, as a pixel.
constexpr TColor32 ShadeOf(int n, int i) {
  const std::size_t k = static_cast<std::size_t>(n - 1);
  return Color15To32(
      OffsetWord((k / 8) * 708 + 4 + (k % 8) * 88 + static_cast<std::size_t>(i) * 2));
}

// The program's window, started as the program starts it, shown and settled.
class WindowTest : public ::testing::Test {
 protected:
  // Starts the window with hues.mul holding hue_file, or with no hues.mul, and
  // with the given body images.
  TForm1& Start(const std::optional<std::vector<std::uint8_t>>& hue_file = FullHueFile(),
                TBitmap32List bodies = TestBodies()) {
    // Each test starts as a fresh installation would, with nothing remembered.
    QSettings().clear();
    const std::string hues_path = dir_.File("hues.mul");
    if (hue_file) WriteFile(hues_path, *hue_file);
    form_ = std::make_unique<TForm1>(hues_, hues_path, std::move(bodies), dialogs_);
    form_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    Settle();
    return *form_;
  }

  TForm1& form() { return *form_; }

  // Lets pending events, repaints among them, run to completion.
  static void Settle() { QCoreApplication::processEvents(); }

  // What the preview displays at (x, y) after pending repaints: its red, green
  // and blue, as an opaque pixel, since the view shows no alpha.
  TColor32 Shown(int x, int y) {
    Settle();
    return Opaque(form_->Image->DisplayedPicture().Pixel(x, y));
  }

  // An item file of the given pixels, as a plain 32-bit BMP in the test's folder.
  std::string WriteItem(const std::string& name, const TBitmap32& pixels) {
    const std::string path = dir_.File(name);
    WriteFile(path, EncodeBmp32(pixels));
    return path;
  }

  // Loads path through the load button, the dialog confirming it.
  void Load(const std::string& path) {
    dialogs_.answers.push_back(QString::fromStdString(path));
    Click(form_->btnLoad);
  }

  static void Click(QWidget* widget, QPoint at = {}) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier,
                      at.isNull() ? widget->rect().center() : at);
  }

  // A mouse move over widget to at, with the buttons held.
  static void MoveMouse(QWidget* widget, QPoint at, Qt::MouseButtons buttons = Qt::NoButton) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton,
                     buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
  }

  TempDir dir_;
  HueTable hues_;
  FakeDialogs dialogs_;
  std::unique_ptr<TForm1> form_;
};

}  // namespace tarvelin::testing

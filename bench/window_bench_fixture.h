// SPDX-License-Identifier: MIT
// The window as the window benchmarks drive it: shown on Qt's offscreen
// platform, a 2048 x 2048 item loaded, a 3000-hue table read and "Partial hue"
// ticked.
#pragma once

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/dialogs/user_dialogs.h"
#include "app/form/tform1.h"
#include "app/startup/application_setup.h"
#include "app/startup/body_images.h"
#include "files/bmp/bmp_writer.h"

namespace tarvelin::bench {

inline constexpr double kGoalMilliseconds = 16;
inline constexpr int kItemSide = 2048;

// Confirms every picture dialog with one file, cancels the others and shows no box.
class ConfirmingDialogs : public UserDialogs {
 public:
  explicit ConfirmingDialogs(QString file) : file_(std::move(file)) {}
  void ShowError(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
  void ShowMessage(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
  bool Execute(TPictureDialog& dialog) override {
    dialog.file_name = file_;
    return true;
  }
  std::optional<QString> ChooseFolder(const QString&, const QString&) override {
    return std::nullopt;
  }
  std::optional<int> AskInteger(const QString&, const QString&, int, int, int) override {
    return std::nullopt;
  }
  bool AskHueSheet(HueSheetQuestion&) override { return true; }
  bool AskPutGump(PutGumpQuestion&) override { return false; }

 private:
  QString file_;
};

inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// Greys to recolour, mixed with colours and near-black and near-white to key
// out; another seed shifts the pattern, for another version of the item.
inline TBitmap32 ItemArt(int seed = 0) {
  TBitmap32 item(kItemSide, kItemSide);
  for (int y = 0; y < kItemSide; ++y) {
    for (int x = 0; x < kItemSide; ++x) {
      const auto v = static_cast<std::uint8_t>(((x + seed) ^ y) & 0xFF);
      item.SetPixel(x, y,
                    (x / 64 + y / 64) % 3 == 0 ? Color32(v, 40, 200, 255) : Color32(v, v, v, 255));
    }
  }
  return item;
}

// A hue file of 3000 hues with every shade word distinct and every name set.
inline std::vector<std::uint8_t> HueFile() {
  std::vector<std::uint8_t> bytes(375 * 708);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
  for (std::size_t n = 0; n < 3000; ++n) {
    const std::size_t name = (n / 8) * 708 + 4 + (n % 8) * 88 + 68;
    const std::string text = "Hue " + std::to_string(n + 1);
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(name), 20, 0);
    std::copy(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(name));
  }
  return bytes;
}

struct WindowFixture {
  WindowFixture()
      : item(folder / "item.bmp"),
        dialogs(QString::fromStdString(item.string())),
        window(hues, (folder / "hues.mul").string(), LoadBodyImages(), dialogs) {
    window.show();
    QCoreApplication::processEvents();
    window.btnLoad->click();
    window.CheckBox->setChecked(true);
    QCoreApplication::processEvents();
  }
  ~WindowFixture() { std::filesystem::remove_all(folder); }

  static std::filesystem::path Prepare() {
    const auto folder = std::filesystem::temp_directory_path() / "tarvelin-window-bench";
    std::filesystem::create_directories(folder);
    WriteBytes(folder / "item.bmp", EncodeBmp32(ItemArt()));
    WriteBytes(folder / "hues.mul", HueFile());
    return folder;
  }

  bool Ready() const { return window.Scene().ItemLoaded() && hues.HuesLoaded(); }

  std::filesystem::path folder = Prepare();
  std::filesystem::path item;
  HueTable hues;
  ConfirmingDialogs dialogs;
  TForm1 window;
};

// The program's application object for a benchmark's main, on Qt's offscreen
// platform unless QT_QPA_PLATFORM names another; argc and argv must outlive it.
inline std::unique_ptr<QApplication> BenchApplication(int& argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  auto application = std::make_unique<QApplication>(argc, argv);
  SetUpApplication(*application);
  return application;
}

}  // namespace tarvelin::bench

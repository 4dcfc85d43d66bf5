// SPDX-License-Identifier: MIT
// The window with a 2048 x 2048 item loaded and "Partial hue" ticked, on Qt's
// offscreen platform, for the window benchmarks. The goal is one frame at 60 Hz.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/application_setup.h"
#include "app/body_images.h"
#include "app/tform1.h"
#include "app/user_dialogs.h"
#include "files/bmp/bmp_writer.h"

namespace tarvelin::bench {

inline constexpr double kGoalMilliseconds = 16;
inline constexpr int kItemSide = 2048;

// Confirms every dialog with one file and shows no box.
class ConfirmingDialogs : public UserDialogs {
 public:
  explicit ConfirmingDialogs(QString file) : file_(std::move(file)) {}
  void ShowError(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
  void ShowMessage(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
  bool Execute(TPictureDialog& dialog) override {
    dialog.file_name = file_;
    return true;
  }

 private:
  QString file_;
};

inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// Greys to recolour, mixed with colours and near-black and near-white to key out.
inline TBitmap32 ItemArt() {
  TBitmap32 item(kItemSide, kItemSide);
  for (int y = 0; y < kItemSide; ++y) {
    for (int x = 0; x < kItemSide; ++x) {
      const auto v = static_cast<std::uint8_t>((x ^ y) & 0xFF);
      item.SetPixel(x, y,
                    (x / 64 + y / 64) % 3 == 0 ? Color32(v, 40, 200, 255) : Color32(v, v, v, 255));
    }
  }
  return item;
}

// A hue file of 3000 hues with every shade word distinct.
inline std::vector<std::uint8_t> HueFile() {
  std::vector<std::uint8_t> bytes(375 * 708);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
  return bytes;
}

// The window, shown, with the item loaded and "Partial hue" ticked, its files
// in a temporary folder named for the benchmark.
struct WindowFixture {
  explicit WindowFixture(const std::string& name)
      : folder(Prepare(name)),
        item(folder / "item.bmp"),
        dialogs(QString::fromStdString(item.string())),
        window(hues, (folder / "hues.mul").string(), LoadBodyImages(), dialogs) {
    window.show();
    QCoreApplication::processEvents();
    window.btnLoad->click();
    window.CheckBox->setChecked(true);
    QCoreApplication::processEvents();
  }
  ~WindowFixture() { std::filesystem::remove_all(folder); }

  static std::filesystem::path Prepare(const std::string& name) {
    const auto folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(folder);
    WriteBytes(folder / "item.bmp", EncodeBmp32(ItemArt()));
    WriteBytes(folder / "hues.mul", HueFile());
    return folder;
  }

  bool Ready() const { return window.Scene().ItemLoaded() && hues.HuesLoaded(); }

  std::filesystem::path folder;
  std::filesystem::path item;
  HueTable hues;
  ConfirmingDialogs dialogs;
  TForm1 window;
};

// Runs the benchmarks that argv asks for inside the program's application
// object, on Qt's offscreen platform unless QT_QPA_PLATFORM names another.
inline void RunWindowBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  SetUpApplication(application);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}

}  // namespace tarvelin::bench

// SPDX-License-Identifier: MIT
// The hue change action through the window, on a 2048 x 2048 item: from the hue
// number's change event to the repainted preview, on Qt's offscreen platform.
// The goal is one frame at 60 Hz.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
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

namespace tarvelin {
namespace {

constexpr double kGoalMilliseconds = 16;
constexpr int kItemSide = 2048;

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

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// Greys to recolour, mixed with colours and near-black and near-white to key out.
TBitmap32 ItemArt() {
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
std::vector<std::uint8_t> HueFile() {
  std::vector<std::uint8_t> bytes(375 * 708);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
  return bytes;
}

struct Fixture {
  Fixture()
      : item(folder / "item.bmp"),
        dialogs(QString::fromStdString(item.string())),
        window(hues, (folder / "hues.mul").string(), LoadBodyImages(), dialogs) {
    window.show();
    QCoreApplication::processEvents();
    window.btnLoad->click();
    window.CheckBox->setChecked(true);
    QCoreApplication::processEvents();
  }
  ~Fixture() { std::filesystem::remove_all(folder); }

  static std::filesystem::path Prepare() {
    const auto folder = std::filesystem::temp_directory_path() / "tarvelin-window-hue-bench";
    std::filesystem::create_directories(folder);
    WriteBytes(folder / "item.bmp", EncodeBmp32(ItemArt()));
    WriteBytes(folder / "hues.mul", HueFile());
    return folder;
  }

  std::filesystem::path folder = Prepare();
  std::filesystem::path item;
  HueTable hues;
  ConfirmingDialogs dialogs;
  TForm1 window;
};

double g_mean_milliseconds = 0;

void BM_WindowHueChange(benchmark::State& state) {
  Fixture fixture;
  TForm1& window = fixture.window;
  if (!window.Scene().ItemLoaded() || !fixture.hues.HuesLoaded()) {
    state.SkipWithError("the item or the hue table did not load");
    return;
  }
  int hue = 1;
  double total = 0;
  for (auto _ : state) {
    hue = hue % 2999 + 1;
    const auto start = std::chrono::steady_clock::now();
    window.HueNumber->SetValue(hue);
    window.Image->repaint();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(spent.count());
    total += spent.count();
  }
  g_mean_milliseconds = total * 1000 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WindowHueChange)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvelin

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  tarvelin::SetUpApplication(application);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf(
      "\nHue change through the window, 2048 x 2048: %.2f ms, goal %.0f ms (%.2f of the goal)\n",
      tarvelin::g_mean_milliseconds, tarvelin::kGoalMilliseconds,
      tarvelin::g_mean_milliseconds / tarvelin::kGoalMilliseconds);
  return 0;
}

// SPDX-License-Identifier: MIT
// The window's export and `tarvelin-cli render` write the same bytes for the same state.
#include "app/features/client_feature.h"
#include "files/bmp/bmp_reader.h"
#include "support/body_client.h"
#include "support/cli_run.h"
#include "window_fixture.h"

namespace tarvelin::testing {
namespace {

using ExportMatchesCliTest = WindowTest;

// Puts the window into a state through its controls, exports it, runs the command line with the
// matching options on the same item file and compares the results. Exports are compared byte for
// byte, so the header and the row order count as well as the pixels; the preview on screen is
// compared by pixels. The table pairs field texts and slider positions with options that must mean
// the same.
TEST_F(ExportMatchesCliTest, SameStateSameFile) {
  // Greys to recolour, near-black and near-white to key out, half-transparent pixels.
  TBitmap32 art(40, 30);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      // Column 0 runs from 0 to 29 and supplies near-black greys. Column 39 runs from 234 up to
      // 255 at y = 21, then 256 wraps to 0.
      const auto v = static_cast<std::uint8_t>(x * 6 + y);
      art.SetPixel(x, y, x % 3 == 0 ? Color32(v, v, v, 255) : Color32(v, 90, 255 - v, y * 8));
    }
  }
  const std::string item = WriteItem("art.bmp", art);
  const std::string hues = dir_.File("hues.mul");

  struct Case {
    const char* what;
    const char* up_x;  // the hidden fields' texts, as the arrows would leave them
    const char* up_y;
    int slider;
    bool transparent;
    const char* hue;  // ticks "Partial hue" with this number when set
    std::vector<std::string> cli;
  };
  // The y field counts upwards and the option downwards, so 7 pairs with -7; slider 100 is opacity
  // 255 - 100 = 155. The hue case crosses the frame's edges, as 230 + 40 exceeds 260 and 220 + 30
  // exceeds 237, so the cut is compared too.
  const Case cases[] = {
      {"offset", "5", "7", 0, false, nullptr, {"--offset", "5,-7"}},
      {"opacity", "0", "0", 100, false, nullptr, {"--opacity", "155"}},
      {"transparent", "-3", "0", 0, true, nullptr, {"--offset", "-3,0", "--mode", "transparent"}},
      {"hue",
       "230",
       "-220",
       0,
       false,
       "33",
       {"--hues", hues, "--hue", "33", "--offset", "230,220"}},
  };
  for (const Case& c : cases) {
    TForm1& f = Start();
    Load(item);
    if (c.hue) {
      Click(f.CheckBox);
      f.HueNumber->SetText(c.hue);
    }
    f.Edit1->setText(c.up_x);
    f.Edit2->setText(c.up_y);
    f.TrackBar->setValue(c.slider);
    // The toggle unticks "Partial hue", so a case with both a hue and Transparent would lose its
    // hue in the window.
    if (c.transparent) Click(f.btnBlend);
    const std::string window_file = dir_.File("window.bmp");
    dialogs_.answers.push_back(QString::fromStdString(window_file));
    Click(f.btnSave);
    ASSERT_TRUE(dialogs_.errors.empty()) << c.what << ": " << dialogs_.errors[0];

    const std::string cli_file = dir_.File("cli.bmp");
    std::vector<std::string> args{"render", item, cli_file};
    args.insert(args.end(), c.cli.begin(), c.cli.end());
    const CliRun run = RunCliWith(args);
    // The output name is the same for every case, so a failed run must stop here, before an
    // earlier case's file is compared.
    ASSERT_EQ(run.status, 0) << c.what << ": " << run.err;
    EXPECT_EQ(ReadFile(window_file), ReadFile(cli_file)) << c.what;
  }
}

TEST_F(ExportMatchesCliTest, OverAClientBodyThePreviewIsRenderClientsAndTheExportTheSame) {
  const std::string client = dir_.File("client");
  WriteBodyClient(client);
  const std::string item = WriteItem("art.bmp", Filled(30, 20, Rgb(90, 90, 90)));
  const std::string hues = dir_.File("hues.mul");
  TForm1& f = Start();
  auto* feature = new ClientFeature(f);
  Settle();
  dialogs_.folder_answers.push_back(QString::fromStdString(client));
  feature->mnChooseClient->trigger();
  dialogs_.integer_answers.push_back(33);
  feature->mnSkinHue->trigger();
  // The gargoyle woman, larger than the scene.
  feature->mnGargoyleWoman->trigger();
  Load(item);
  f.Edit1->setText("5");
  f.Edit2->setText("7");
  ASSERT_TRUE(dialogs_.errors.empty()) << dialogs_.errors[0];

  const std::string cli_file = dir_.File("cli.bmp");
  const std::vector<std::string> render = {"render", item, cli_file, "--offset", "5,-7"};
  std::vector<std::string> preview_args = render;
  preview_args.insert(preview_args.end(), {"--preview", "--client", client, "--body", "5",
                                           "--skin-hue", "33", "--hues", hues});
  CliRun run = RunCliWith(preview_args);
  ASSERT_EQ(run.status, 0) << run.err;
  Settle();
  // Taken before the export, which leaves a different picture in the view.
  TBitmap32 shown = f.Image->DisplayedPicture();
  MakeOpaque(shown);
  EXPECT_EQ(PixelsOf(shown), PixelsOf(DecodeBmp(ReadFile(cli_file))));

  const std::string window_file = dir_.File("window.bmp");
  dialogs_.answers.push_back(QString::fromStdString(window_file));
  Click(f.btnSave);
  ASSERT_TRUE(dialogs_.errors.empty()) << dialogs_.errors[0];
  // Rendered without the client options: the body must not reach the exported file.
  run = RunCliWith(render);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadFile(window_file), ReadFile(cli_file));
}

}  // namespace
}  // namespace tarvelin::testing

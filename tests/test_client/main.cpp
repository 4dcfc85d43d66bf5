// SPDX-License-Identifier: MIT
// tarvelin-test-client DIR: a client folder to try the client's bodies with, as no
// game client may be used here: gumpartLegacyMUL.uop holds the six body gumps,
// drawn from the built-in bodies (the gargoyles given wings), and a handful of
// wearables cut from them (tiledata.mul), and hues.mul 16 skin hues.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/error.h"
#include "files/body_image.h"
#include "preview/client_bodies.h"
#include "support/client_writer.h"
#include "support/temp_dir.h"
#include "test_client/demo_wearables.h"

namespace tarvelin::testing {
namespace {

TBitmap32 BuiltInBody(const char* stem) {
  const std::string path = std::string(TARVELIN_SOURCE_DIR) + "/assets/bodies/" + stem + ".body";
  return DecodeBodyImage(ReadFile(path));
}

// The pixel as the client stores art: the top five bits of each channel; black
// becomes the word 0, transparent.
ColorWord15 ArtWord(TColor32 c) {
  return static_cast<ColorWord15>(((c >> 19) & 31) << 10 | ((c >> 11) & 31) << 5 | ((c >> 3) & 31));
}

struct Point {
  double x, y;
};

bool InTriangle(Point p, Point a, Point b, Point c) {
  const auto side = [](Point p, Point q, Point r) {
    return (p.x - r.x) * (q.y - r.y) - (q.x - r.x) * (p.y - r.y);
  };
  const double d1 = side(p, a, b), d2 = side(p, b, c), d3 = side(p, c, a);
  return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

// Two grey wings from the shoulders, behind the figure, with darker ribs.
void AddWings(std::vector<ColorWord15>& words, int width, int height, int shoulder_y) {
  constexpr double kMiddle = 89;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      ColorWord15& word = words[static_cast<std::size_t>(y) * width + x];
      if (word != 0) continue;
      // The left wing; the right one mirrors it about the figure's middle.
      const Point p{x < kMiddle ? x : 2 * kMiddle - x, static_cast<double>(y)};
      const Point shoulder{72, static_cast<double>(shoulder_y) + 6}, tip{16, shoulder.y - 45},
          low{30, shoulder.y + 85};
      if (!InTriangle(p, shoulder, tip, low)) continue;
      const int rib = static_cast<int>(std::atan2(p.y - shoulder.y, shoulder.x - p.x) * 40) % 9;
      const int level = rib == 0 ? 9 : 14 + static_cast<int>((shoulder.x - p.x) / 8);
      word = static_cast<ColorWord15>(level << 10 | level << 5 | level);
    }
  }
}

GumpWords BodyGump(const TBitmap32& body, bool wings, int shoulder_y) {
  std::vector<ColorWord15> words;
  for (std::size_t i = 0; i < body.PixelCount(); ++i) words.push_back(ArtWord(body.Bits()[i]));
  if (wings) AddWings(words, body.Width(), body.Height(), shoulder_y);
  return Words(body.Width(), body.Height(), std::move(words));
}

// 16 hues: each a ramp of 32 shades from black to a skin tone, then towards white.
std::vector<std::uint8_t> SkinHueFile() {
  const int tones[8][3] = {{235, 190, 160}, {200, 150, 110}, {150, 100, 70},  {100, 65, 45},
                           {160, 170, 150}, {120, 140, 160}, {170, 120, 170}, {90, 150, 90}};
  std::vector<std::uint8_t> bytes(708 * 2, 0);
  for (int n = 0; n < 16; ++n) {
    const std::size_t entry = (n / 8) * 708 + 4 + (n % 8) * 88;
    const int* tone = tones[n % 8];
    const double light = n < 8 ? 1.0 : 0.7;
    for (int i = 0; i < 32; ++i) {
      const double t = i / 31.0;
      ColorWord15 word = 0;
      for (int k = 0; k < 3; ++k) {
        const double v = t < 0.8
                             ? tone[k] * light * t / 0.8
                             : tone[k] * light + (255 - tone[k] * light) * (t - 0.8) / 0.2 * 0.6;
        word = static_cast<ColorWord15>(word << 5 | (static_cast<int>(v) >> 3));
      }
      Put16(bytes, entry + 2 * i, word);
    }
    const std::string name = "skin " + std::to_string(n + 1);
    std::copy(name.begin(), name.end(), bytes.begin() + entry + 68);
  }
  return bytes;
}

int Run(const std::string& dir) {
  const TBitmap32 man = BuiltInBody("man"), woman = BuiltInBody("woman");
  const TBitmap32 bodies[kClientBodyCount] = {
      man, woman, BuiltInBody("elf"), BuiltInBody("elf_woman"), man, woman};
  std::vector<UopEntry> entries;
  for (int i = 0; i < kClientBodyCount; ++i) {
    const bool wings = i == kGargoyleMan || i == kGargoyleWoman;
    entries.push_back(UopGumpEntry(kBodyGumpIds[i],
                                   BodyGump(bodies[i], wings, i == kGargoyleMan ? 89 : 94),
                                   GumpCompression::kZlibRanked));
  }
  std::filesystem::create_directories(dir);
  AddDemoWearables(dir, man, woman, entries);
  WriteFile(dir + "/gumpartLegacyMUL.uop", BuildUop(entries).bytes);
  WriteFile(dir + "/hues.mul", SkinHueFile());
  std::printf("tarvelin-test-client: wrote gumpartLegacyMUL.uop, tiledata.mul and hues.mul to %s\n",
              dir.c_str());
  return 0;
}

}  // namespace
}  // namespace tarvelin::testing

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Usage: tarvelin-test-client DIR\n");
    return 2;
  }
  try {
    return tarvelin::testing::Run(argv[1]);
  } catch (const tarvelin::Error& error) {
    std::fprintf(stderr, "%s\n", tarvelin::FormatErrorMessage(error.what()).c_str());
    return 1;
  }
}

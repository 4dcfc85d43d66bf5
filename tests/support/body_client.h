// SPDX-License-Identifier: MIT
// A client folder whose gump art holds the six paperdoll bodies, for the tests
// of the client bodies in the core, the CLI and the window.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "preview/client_bodies.h"
#include "support/client_writer.h"
#include "support/temp_dir.h"

namespace tarvelin::testing {

// The grey word of body i's figure: five-bit level 3 x (i + 1), so each body
// takes a shade of its own under a skin hue.
constexpr ColorWord15 BodyGreyWord(int i) {
  const auto v = static_cast<ColorWord15>(3 * (i + 1));
  return static_cast<ColorWord15>(v << 10 | v << 5 | v);
}
inline constexpr ColorWord15 kBodyRedWord = 0x7C00;  // not grey: no skin hue takes it

// Body i's size: 6 x 4, but the gargoyle woman is larger than the scene, to be clipped.
inline constexpr int kLargeBodyWidth = 470, kLargeBodyHeight = 300;

// Body i: a transparent pixel at (0, 0), red at (1, 0), its grey everywhere else.
inline GumpWords BodyGump(int i) {
  const int width = i == kGargoyleWoman ? kLargeBodyWidth : 6;
  const int height = i == kGargoyleWoman ? kLargeBodyHeight : 4;
  std::vector<ColorWord15> words(static_cast<std::size_t>(width) * height, BodyGreyWord(i));
  words[0] = 0;
  words[1] = kBodyRedWord;
  return Words(width, height, std::move(words));
}

// Writes gumpartLegacyMUL.uop with the bodies of the given choices under their
// gump ids into folder, creating it, with gump 50 (no body) beside them.
inline void WriteBodyClientOf(const std::string& folder, const std::vector<int>& bodies) {
  std::filesystem::create_directories(folder);
  std::vector<UopEntry> entries = {
      UopGumpEntry(50, Words(1, 1, {kBodyRedWord}), GumpCompression::kZlibRanked)};
  for (const int i : bodies) {
    entries.push_back(UopGumpEntry(kBodyGumpIds[i], BodyGump(i), GumpCompression::kZlibRanked));
  }
  WriteFile((std::filesystem::path(folder) / "gumpartLegacyMUL.uop").string(),
            BuildUop(entries).bytes);
}

// The six bodies, but the body of choice `missing` when it names one.
inline void WriteBodyClient(const std::string& folder, int missing = -1) {
  std::vector<int> bodies;
  for (int i = 0; i < kClientBodyCount; ++i) {
    if (i != missing) bodies.push_back(i);
  }
  WriteBodyClientOf(folder, bodies);
}

// An older client: the four bodies of the group, no gargoyles.
inline void WriteClientBeforeGargoyles(const std::string& folder) {
  WriteBodyClientOf(folder, {0, 1, 2, 3});
}

}  // namespace tarvelin::testing

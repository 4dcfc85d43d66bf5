// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "colour/hue_table.h"
#include "gumps/decode/gump_words.h"
#include "image/bitmap32.h"

namespace tarvelin {

// The body choices with a client folder: the four of the body radio group, then
// gargoyle man and gargoyle woman.
inline constexpr int kClientBodyCount = 6;
inline constexpr int kGargoyleMan = 4;
inline constexpr int kGargoyleWoman = 5;

// The gump id of each body choice, in choice order.
inline constexpr std::array<std::int32_t, kClientBodyCount> kBodyGumpIds = {12, 13,  14,
                                                                            15, 666, 665};

// The highest skin hue number: hue numbers count modulo 16384.
inline constexpr std::int32_t kMaxSkinHue = 16383;

// The body gumps of a game client, read once and hued on demand, so that a new
// skin hue needs no second read.
class ClientBodies {
 public:
  // Reads the six body gumps of the client folder. Raises what GumpArt::OpenFolder
  // raises (a folder that cannot be listed or holds no gump art) and what
  // GumpArt::ReadGumpWords raises (a body gump that is missing or malformed).
  static ClientBodies Read(const std::string& folder);

  const std::string& Folder() const { return folder_; }

  // The bodies in choice order, as ItemScene::SetBodies takes them: each as the
  // game draws it under skin hue skin_hue of hues (a partial hue; 0 is none),
  // its transparent pixels opaque black, the scene's background, as the built-in
  // bodies are. Raises, naming the hue, when skin_hue is not 0 and hues holds no
  // such hue (none at all when the table is not loaded).
  std::vector<TBitmap32> Bitmaps(const HueTable& hues, std::int32_t skin_hue) const;

 private:
  ClientBodies(std::string folder, std::vector<GumpWords> gumps)
      : folder_(std::move(folder)), gumps_(std::move(gumps)) {}

  std::string folder_;
  std::vector<GumpWords> gumps_;  // in choice order
};

}  // namespace tarvelin

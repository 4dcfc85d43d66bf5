// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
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
// skin hue needs no second read. Older clients lack some bodies (the gargoyles
// came last): the bodies the folder holds are kept, the others are missing.
class ClientBodies {
 public:
  // Reads the body gumps that the client folder holds. Raises what
  // GumpArt::OpenFolder raises (a folder that cannot be listed or holds no gump
  // art), what GumpArt::ReadGumpWords raises for a body gump that is malformed,
  // and an error naming the art file when it holds no body gump at all.
  static ClientBodies Read(const std::string& folder);

  const std::string& Folder() const { return folder_; }

  // Whether the folder holds the gump of body choice body (0..kClientBodyCount - 1).
  bool HasBody(int body) const { return gumps_.at(body).has_value(); }

  // Raises "The gump art file "<art file>" holds no gump <id>" when the folder
  // lacks the gump of body choice body.
  void RequireBody(int body) const;

  // The bodies in choice order, as ItemScene::SetBodies takes them: each as the
  // game draws it under skin hue skin_hue of hues (a partial hue; 0 is none),
  // its transparent pixels opaque black, the scene's background. A body the
  // folder lacks is built_in's of that choice, or an empty bitmap where
  // built_in has none (the gargoyles). Raises, naming the hue, when skin_hue is
  // not 0 and hues holds no such hue (none at all when the table is not loaded).
  std::vector<TBitmap32> Bitmaps(const HueTable& hues, std::int32_t skin_hue,
                                 const std::vector<TBitmap32>& built_in) const;

 private:
  ClientBodies(std::string folder, std::string art_file,
               std::vector<std::optional<GumpWords>> gumps)
      : folder_(std::move(folder)), art_file_(std::move(art_file)), gumps_(std::move(gumps)) {}

  std::string folder_;
  std::string art_file_;                         // the file the gumps were read from
  std::vector<std::optional<GumpWords>> gumps_;  // in choice order; empty where missing
};

}  // namespace tarvelin

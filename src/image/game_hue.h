// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

#include "colour/colour_word.h"
#include "colour/hue_table.h"

namespace tarvelin {

// Which pixels of gump art the game recolours with a hue.
enum class GameHueRule {
  kPartial,  // the pixels grey on five bits
  kFull,     // every pixel
};

// A hue as the game applies it: its 32 shades as colour words, darkest first.
struct GameHue {
  std::array<ColorWord15, 32> shades;
  GameHueRule rule;
};

// Hue n of table under rule, n taken mod 16384 (truncating) as ApplyPartialHue
// takes it; shades of a hue without an entry are the word 0.
GameHue MakeGameHue(const HueTable& table, std::int32_t n, GameHueRule rule);

// True when the word's three five-bit channels are equal: the game's grey.
constexpr bool IsGreyWord(ColorWord15 w) {
  return ((w >> 10) & 31) == ((w >> 5) & 31) && ((w >> 5) & 31) == (w & 31);
}

// The word the game draws for the art word w under hue, bit 15 of w ignored and
// of the result clear. Partial: a word whose three channels are equal takes
// shade number red (0..31), any other keeps its colour. Full: every word takes
// shade number red. Whether a pixel is drawn at all is decided on w (the word 0
// is transparent), not on the result: a shade that is the word 0 is drawn black.
constexpr ColorWord15 GameHuedWord(ColorWord15 w, const GameHue& hue) {
  const bool takes_hue = hue.rule == GameHueRule::kFull || IsGreyWord(w);
  return static_cast<ColorWord15>((takes_hue ? hue.shades[(w >> 10) & 31] : w) & 0x7FFF);
}

// A five-bit channel as the game widens it for the screen: v x 255 / 31, rounded
// down, so 31 becomes 255 (unlike the hue table's v x 8).
constexpr std::uint8_t GameChannel8(unsigned v) { return static_cast<std::uint8_t>(v * 255 / 31); }

// The colour word as the game shows it, opaque; bit 15 is ignored.
constexpr TColor32 GameColour32(ColorWord15 w) {
  return Color32(GameChannel8((w >> 10) & 31), GameChannel8((w >> 5) & 31), GameChannel8(w & 31),
                 255);
}

}  // namespace tarvelin

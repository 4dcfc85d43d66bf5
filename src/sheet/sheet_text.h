// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>

#include "image/bitmap32.h"
#include "preview/view_geometry.h"

namespace tarvelin {

// The sheets' colours: a neutral grey ground and near-black text.
inline constexpr TColor32 kSheetBackground = Color32(200, 200, 200, 255);
inline constexpr TColor32 kSheetInk = Color32(32, 32, 32, 255);

// A line of text and the box it goes in.
struct SheetText {
  TRect box;
  std::string text;  // UTF-8
};

// Draws each text on picture in the sheets' font (DejaVu Sans, 13 pixels) and
// ink, left-aligned and centred vertically in its box, cut short with "…" where
// it does not fit and clipped to the box. Every pixel of picture must be
// opaque; they stay so. Needs a GuiSession.
void DrawSheetTexts(TBitmap32& picture, std::span<const SheetText> texts);

}  // namespace tarvelin

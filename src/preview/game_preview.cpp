// SPDX-License-Identifier: MIT
#include "preview/game_preview.h"

#include <algorithm>

#include "base/cpu_dispatch.h"
#include "image/game_view.h"
#include "image/game_view_differences.h"
#include "preview/layer_drawing.h"

namespace tarvelin {

namespace {

// The image coordinates [first, last) of an unscaled span of length pixels at
// start that land inside [0, limit).
std::pair<int, int> VisibleSpan(int start, int length, int limit) {
  const long long first = std::clamp<long long>(-static_cast<long long>(start), 0, length);
  const long long last =
      std::clamp<long long>(static_cast<long long>(limit) - start, first, length);
  return {static_cast<int>(first), static_cast<int>(last)};
}

// Part of source as a bitmap of its own, or source itself when part is all of it.
const TBitmap32& PartOf(const TBitmap32& source, const TRect& part, TBitmap32& copy) {
  if (part == TRect{0, 0, source.Width(), source.Height()}) return source;
  copy.SetSize(part.Width(), part.Height());
  copy.Draw(-part.Left, -part.Top, source);
  return copy;
}

// Branch-free, and cloned for AVX2, so that a large item's row runs as vector code.
TARVELIN_AVX2_CLONES void PaintMarks(const std::uint8_t* __restrict marked, TColor32* __restrict to,
                                     std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    to[i] ^= MarkedColour(0) & (0u - static_cast<TColor32>(marked[i]));
  }
}

}  // namespace

TRect VisiblePart(int width, int height, const TRect& rect, int view_width, int view_height) {
  if (rect.Width() != width || rect.Height() != height) return {0, 0, width, height};
  const auto [left, right] = VisibleSpan(rect.Left, width, view_width);
  const auto [top, bottom] = VisibleSpan(rect.Top, height, view_height);
  if (left == right || top == bottom) return {};
  return {left, top, right, bottom};
}

void GamePreview::Update(const TBitmap32& loaded, const TRect& rect, const TBitmap32& picture,
                         const HueTable& hues, const GamePictureSource& source) {
  const TRect part =
      VisiblePart(loaded.Width(), loaded.Height(), rect, picture.Width(), picture.Height());
  const bool scaled = rect.Width() != loaded.Width() || rect.Height() != loaded.Height();
  target_ = scaled ? rect
                   : TRect{rect.Left + part.Left, rect.Top + part.Top, rect.Left + part.Right,
                           rect.Top + part.Bottom};
  if (source_ == source && part_ == part) return;
  // Forgotten first, so that a failed pass is not taken for the picture of source.
  source_.reset();
  TBitmap32 copy;
  const TBitmap32& from = PartOf(loaded, part, copy);
  if (source.hue_number) {
    const GameHue hue = MakeGameHue(hues, *source.hue_number, source.rule);
    PrepareGameImage(from, picture_, &hue);
  } else {
    PrepareGameImage(from, picture_, nullptr);
  }
  part_ = part;
  loaded_width_ = loaded.Width();
  loaded_height_ = loaded.Height();
  source_ = source;
  ++picture_count_;
}

void GamePreview::DrawPicture(TBitmap32& picture, const TBitmap32& drawn_as) {
  picture_.DrawMode = drawn_as.DrawMode;
  picture_.MasterAlpha = drawn_as.MasterAlpha;
  picture_.OuterColor = drawn_as.OuterColor;
  DrawItemLayer(picture, picture_, target_);
}

void GamePreview::DrawMarks(TBitmap32& picture, const TBitmap32& shown, std::uint64_t shown_count) {
  const MarksSource source{picture_count_, shown_count};
  if (marks_source_ != source) {
    marks_source_.reset();
    // A shown image of another size (Transparent mode reads the file again,
    // which may have changed) has no pixel-for-pixel counterpart.
    if (shown.Width() != loaded_width_ || shown.Height() != loaded_height_) {
      marked_.clear();
    } else {
      TBitmap32 copy;
      MarkGameDifferences(picture_, PartOf(shown, part_, copy), marked_);
    }
    marks_source_ = source;
  }
  // Marks exist only for a shown image of the loaded size, which is drawn
  // unscaled: the part lands pixel for pixel on the target inside the picture.
  const int width = part_.Width();
  if (marked_.empty() || target_.Width() != width || target_.Height() != part_.Height() ||
      target_.Left < 0 || target_.Top < 0 || target_.Right > picture.Width() ||
      target_.Bottom > picture.Height()) {
    return;
  }
  for (int y = 0; y < part_.Height(); ++y) {
    PaintMarks(marked_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width),
               picture.ScanLine(target_.Top + y) + target_.Left, static_cast<std::size_t>(width));
  }
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "preview/game_preview.h"

#include "image/game_view.h"
#include "image/game_view_differences.h"

namespace tarvelin {

namespace {

__attribute__((target_clones("avx2", "default"))) void PaintMarks(
    const std::uint8_t* __restrict marked, TColor32* __restrict to, std::size_t count,
    TColor32 colour) {
  for (std::size_t i = 0; i < count; ++i) to[i] = marked[i] != 0 ? colour : 0;
}

}  // namespace

const TBitmap32& GamePreview::Picture(const TBitmap32& loaded, const TBitmap32& drawn_as,
                                      const HueTable& hues, const GamePictureSource& source) {
  if (picture_source_ != source) {
    // Forgotten first, so that a failed pass is not taken for the picture of source.
    picture_source_.reset();
    if (source.hue_number) {
      const GameHue hue = MakeGameHue(hues, *source.hue_number, source.rule);
      PrepareGameImage(loaded, picture_, &hue);
    } else {
      PrepareGameImage(loaded, picture_, nullptr);
    }
    picture_source_ = source;
    ++picture_count_;
  }
  picture_.DrawMode = drawn_as.DrawMode;
  picture_.MasterAlpha = drawn_as.MasterAlpha;
  picture_.OuterColor = drawn_as.OuterColor;
  return picture_;
}

const TBitmap32& GamePreview::Marks(const TBitmap32& shown, std::uint64_t shown_count,
                                    TColor32 colour) {
  const MarksSource source{picture_count_, shown_count, colour};
  if (marks_source_ == source) return marks_;
  marks_source_.reset();
  // A shown image of another size (Transparent mode reads the file again, which
  // may have changed) has no pixel-for-pixel counterpart: nothing is marked.
  if (shown.Width() != picture_.Width() || shown.Height() != picture_.Height()) {
    marks_.SetSize(0, 0);
    marked_count_ = 0;
    marks_source_ = source;
    return marks_;
  }
  marked_count_ = MarkGameDifferences(picture_, shown, marked_);
  marks_.SetSize(picture_.Width(), picture_.Height());
  marks_.DrawMode = TDrawMode::dmTransparent;
  marks_.OuterColor = 0;
  PaintMarks(marked_.data(), marks_.Bits(), marked_.size(), colour);
  marks_source_ = source;
  return marks_;
}

}  // namespace tarvelin

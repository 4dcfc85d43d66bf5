// SPDX-License-Identifier: MIT
#include "preview/game_check.h"

#include "image/game_view.h"
#include "image/key_out.h"
#include "image/partial_hue.h"
#include "preview/view_geometry.h"

namespace tarvelin {

namespace {

// Walks an item once in row order, comparing what the preview shows of each pixel with the word
// the game gets from the export. CheckGameView works out both sides, Note files the pixel under a
// finding and goes on counting once the examples are full, and MergeCounter remembers which colour
// first took each word.
void Note(GameFinding& finding, int x, int y) {
  if (finding.examples.size() < kMaxFindingExamples) finding.examples.push_back({x, y});
  ++finding.count;
}

// The first colour and pixel seen for each art word; a later pixel of another
// colour makes the word a merged group, counted once.
class MergeCounter {
 public:
  void Add(ColorWord15 word, TColor32 colour, int x, int y, GameCheck& check) {
    Word& seen = words_[word];
    if (seen.colour == 0) {
      seen = {colour, {x, y}, false};
    } else if (seen.colour != colour && !seen.merged) {
      seen.merged = true;
      // Tested before Note adds its example, so that merged_with and examples stay paired by
      // index.
      if (check.merged_colours.examples.size() < kMaxFindingExamples) {
        check.merged_with.push_back(seen.first);
      }
      Note(check.merged_colours, x, y);
    }
  }

 private:
  struct Word {
    TColor32 colour = 0;  // 0 for none yet: exported colours are opaque
    PixelPoint first;
    bool merged = false;
  };
  // One entry for every 15-bit word, so Add can index without a range check.
  std::vector<Word> words_ = std::vector<Word>(32768);
};

}  // namespace

// The flag is needed beside the counts: without a hue, an item keyed out entirely adds to none of
// them.
bool GameCheck::Clean() const {
  return vanishing.count == 0 && grey_on_five_bits.count == 0 && hued_only_in_preview.count == 0 &&
         merged_colours.count == 0 && outside_frame.count == 0 && !entirely_transparent;
}

GameCheck CheckGameView(const TBitmap32& loaded, const PartialHue* hue) {
  GameCheck check;
  MergeCounter merges;
  bool any_shown = false;
  for (int y = 0; y < loaded.Height(); ++y) {
    const TColor32* row = loaded.ScanLine(y);
    for (int x = 0; x < loaded.Width(); ++x) {
      const TColor32 p = row[x];
      const bool kept = AlphaOf(p) != 0 && !IsExtremeColour(p);
      const bool preview_hued = hue != nullptr && IsHueableGrey(p);
      const TColor32 exported = ExportedColour(p);
      const ColorWord15 word = ArtWord(exported);
      any_shown |= kept;
      if (word == 0) {
        // Tested before kept, since the preview paints a hued grey opaque even when it is faint.
        if (preview_hued) {
          Note(check.hued_only_in_preview, x, y);
        } else if (kept) {
          // For example, (100, 100, 100) at alpha 16 without a hue becomes 6 per channel, which
          // reduces to 0.
          Note(check.vanishing, x, y);
        }
        continue;
      }
      // For example, opaque (128, 129, 135) has 16 in all three channels of its word.
      if (IsGreyWord(word) && !IsHueableGrey(p)) Note(check.grey_on_five_bits, x, y);
      if (!preview_hued) merges.Add(word, exported, x, y, check);
      if (x >= kBodyWidth || y >= kBodyHeight) Note(check.outside_frame, x, y);
    }
  }
  check.entirely_transparent = !any_shown;
  return check;
}

}  // namespace tarvelin

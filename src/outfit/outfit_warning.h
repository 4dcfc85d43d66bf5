// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace tarvelin {

// Something about a dressed paperdoll the artist should know, as the front
// ends show it: the kind, to word it in the window's language, and English text.
struct OutfitWarning {
  enum class Kind {
    kNotDrawn,     // a worn item has no gump for the body, or no wearable record
    kOtherSex,     // a body is shown the other sex's gump of an item
    kItemHidden,   // a covering layer hides the artist's item
    kItemMargins,  // the artist's item has transparent rows or columns at top or left
    kHue,          // a worn item's hue is not in the hue file; drawn without it
    kClientFile,   // lines of a .def file were skipped
  };
  Kind kind;
  int tile = 0;  // the worn item's tile, where the warning is about one
  std::string text;
};

}  // namespace tarvelin

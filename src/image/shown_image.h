// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "colour/hue_table.h"
#include "image/bitmap32.h"

namespace tarvelin {

// The hue to recolour grey pixels with, when "Partial hue" is ticked.
struct PartialHue {
  const HueTable& table;
  std::int32_t hue_number;
};

// Makes shown a copy of loaded (size, pixels and drawing properties), keyed out,
// then recoloured with partial_hue when it is given. The same image as a copy
// followed by KeyOutExtremes and ApplyPartialHue, made in one pass.
void PrepareShownImage(const TBitmap32& loaded, TBitmap32& shown, const PartialHue* partial_hue);

}  // namespace tarvelin

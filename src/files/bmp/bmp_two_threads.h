// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "base/work_threads.h"
#include "image/bitmap32.h"
#include "image/pixel_stores.h"

namespace tarvelin {

// Whether the uncompressed rows of image are decoded on two threads, each half
// of them on one: below this size, starting a thread costs more than it saves.
inline bool DecodeOnTwoThreads(const TBitmap32& image) {
  return image.PixelCount() >= (std::int64_t{1} << 20) && DefaultJobs() > 1;
}

// Calls rows(first, end, second_half) over the stored rows of image, 0 to its
// height: for a large image the first half on this thread and the second half
// (second_half true) on another, its streaming stores finished there.
template <typename Rows>
void ForRowHalves(const TBitmap32& image, Rows rows) {
  const int height = image.Height();
  if (!DecodeOnTwoThreads(image)) {
    rows(0, height, false);
    return;
  }
  const int half = height / 2;
  RunBeside([&] { rows(0, half, false); },
            [&] {
              rows(half, height, true);
              FinishStreamingStores();
            });
}

}  // namespace tarvelin

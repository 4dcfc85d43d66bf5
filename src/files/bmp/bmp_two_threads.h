// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "base/work_threads.h"
#include "image/bitmap32.h"
#include "image/pixel_stores.h"

namespace tarvelin {

// Whether image is decoded on two threads, each its own rows: below this size,
// starting a thread costs more than it saves.
inline bool DecodeOnTwoThreads(const TBitmap32& image) {
  return image.PixelCount() >= (std::int64_t{1} << 20) && DefaultJobs() > 1;
}

// Calls rows(first, end, beside) over the stored rows of image, 0 to its
// height: for a large image the first half on this thread and the second half
// beside it (beside true), its streaming stores finished there.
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

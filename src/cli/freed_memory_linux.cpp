// SPDX-License-Identifier: MIT
#include <malloc.h>

#include "cli/freed_memory.h"

namespace tarvelin {

// Each item allocates the same pictures as the one before it. Left to itself,
// malloc maps the large ones afresh and hands freed memory back at every item,
// so every item faults its pages in again; kept in each thread's arena, a job's
// next item reuses the memory of its last.
void KeepFreedMemoryForTheNextItem() {
  constexpr int kLargestPictureKept = 64 << 20;
  ::mallopt(M_MMAP_THRESHOLD, kLargestPictureKept);
  ::mallopt(M_TRIM_THRESHOLD, 4 * kLargestPictureKept);
}

}  // namespace tarvelin

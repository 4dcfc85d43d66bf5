// SPDX-License-Identifier: MIT
#include "gumps/walk_progress.h"

#include <thread>

namespace tarvelin {

void SpinPause() {
#if defined(__x86_64__) || defined(__i386__)
  // Leaves the core to the other hardware thread on it, which may be the walk.
  __builtin_ia32_pause();
#endif
}

void WalkProgress::WaitFor(std::size_t count) const {
  // The walk writes a piece in a few microseconds: spin, and give the processor
  // away only when the walking thread seems not to be running.
  for (unsigned spins = 0; written_.load(std::memory_order_acquire) < count; ++spins) {
    if (stopped_.load(std::memory_order_acquire)) throw WalkStopped{};
    if (spins >= 4096) {
      std::this_thread::yield();
    } else {
      SpinPause();
    }
  }
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include <windows.h>

#include <algorithm>
#include <bit>
#include <thread>

#include "base/work_threads.h"

namespace tarvelin {

// hardware_concurrency() counts every processor of the machine; a process
// started with an affinity mask (start /affinity, a job object) may run on fewer.
// The mask covers the process's processor group, the 64 processors it runs in.
int UsableProcessors() {
  DWORD_PTR process_mask = 0;
  DWORD_PTR system_mask = 0;
  if (::GetProcessAffinityMask(::GetCurrentProcess(), &process_mask, &system_mask) &&
      process_mask != 0) {
    return std::popcount(static_cast<unsigned long long>(process_mask));
  }
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace tarvelin

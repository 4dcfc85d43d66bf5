// SPDX-License-Identifier: MIT
#include <sched.h>

#include <algorithm>
#include <thread>

#include "base/work_threads.h"

namespace tarvelin {

// hardware_concurrency() counts every processor of the machine; a process
// limited by taskset or a container's cpuset may run on fewer.
int UsableProcessors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace tarvelin

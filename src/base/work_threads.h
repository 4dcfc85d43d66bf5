// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <thread>

namespace tarvelin {

// The one place that starts threads. Waits block; nothing spins.

// Calls work(i) for every i in 0..count-1 on up to `jobs` threads of its own,
// and done(i) on the calling thread for each i in order, as soon as work(i)
// and every work before it have returned. work must not throw and must touch
// only what is its own for i or read-only; done may throw, and the call then
// raises that once every work has returned.
void RunInOrder(std::size_t count, int jobs, const std::function<void(std::size_t)>& work,
                const std::function<void(std::size_t)>& done);

// Runs first on the calling thread and second on a thread of its own at the
// same time (after first, when no thread can be started); returns once both
// have returned. Raises what first raised, or else what second raised.
void RunBeside(const std::function<void()>& first, const std::function<void()>& second);

// A task run on a thread of its own from construction on. Raises
// std::system_error when no thread can be started, so that a caller with
// another way can take it.
class BackgroundTask {
 public:
  explicit BackgroundTask(std::function<void()> task);
  // Waits for the task; an error it raised and nobody waited for is dropped.
  ~BackgroundTask();
  BackgroundTask(const BackgroundTask&) = delete;
  BackgroundTask& operator=(const BackgroundTask&) = delete;

  // Blocks until the task has returned; raises what it raised (once).
  void Wait();

 private:
  std::exception_ptr error_;
  std::thread thread_;  // last: it starts with error_ in place
};

// The processors this process may run on (its affinity mask), at least 1.
int UsableProcessors();

// The number of threads when none is asked for: the usable processors.
int DefaultJobs();

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>

namespace tarvelin {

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

// The number of threads when none is asked for: the cores, at least 1.
int DefaultJobs();

}  // namespace tarvelin

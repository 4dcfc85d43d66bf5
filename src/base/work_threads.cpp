// SPDX-License-Identifier: MIT
#include "base/work_threads.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace tarvelin {

void RunInOrder(std::size_t count, int jobs, const std::function<void(std::size_t)>& work,
                const std::function<void(std::size_t)>& done) {
  std::vector<bool> finished(count, false);
  std::mutex mutex;
  std::condition_variable finished_one;
  std::atomic<std::size_t> next{0};
  const auto worker = [&] {
    for (std::size_t i = next++; i < count; i = next++) {
      work(i);
      const std::lock_guard lock(mutex);
      finished[i] = true;
      finished_one.notify_one();
    }
  };
  // The calling thread only waits and reports, so that progress shows with one
  // job too. The threads join when they go, also when done throws.
  const std::size_t thread_count = std::min(static_cast<std::size_t>(std::max(jobs, 1)), count);
  std::vector<std::jthread> threads;
  for (std::size_t t = 0; t < thread_count; ++t) threads.emplace_back(worker);
  for (std::size_t i = 0; i < count; ++i) {
    {
      std::unique_lock lock(mutex);
      finished_one.wait(lock, [&] { return finished[i]; });
    }
    done(i);
  }
}

void RunBeside(const std::function<void()>& first, const std::function<void()>& second) {
  std::exception_ptr second_error;
  const auto run_second = [&] {
    try {
      second();
    } catch (...) {
      second_error = std::current_exception();
    }
  };
  std::optional<BackgroundTask> beside;
  try {
    beside.emplace(run_second);
  } catch (const std::system_error&) {
    // No thread to be had: second runs after first.
  }
  // Should first raise, the task is waited for as the exception leaves.
  first();
  if (beside) {
    beside->Wait();
  } else {
    run_second();
  }
  if (second_error) std::rethrow_exception(second_error);
}

BackgroundTask::BackgroundTask(std::function<void()> task)
    : thread_([this, task = std::move(task)] {
        try {
          task();
        } catch (...) {
          error_ = std::current_exception();
        }
      }) {}

BackgroundTask::~BackgroundTask() {
  if (thread_.joinable()) thread_.join();
}

void BackgroundTask::Wait() {
  if (thread_.joinable()) thread_.join();
  if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

int DefaultJobs() { return UsableProcessors(); }

}  // namespace tarvelin

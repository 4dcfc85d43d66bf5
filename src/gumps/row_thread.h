// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace tarvelin {

// A thread kept by a reader for one job at a time: a gump's rows decoded while
// the reading thread still undoes the ranking transform. Starting a thread for
// each gump would cost about as much as it saves.
class RowThread {
 public:
  RowThread();
  // Waits for a job that runs, then ends the thread.
  ~RowThread();
  RowThread(const RowThread&) = delete;
  RowThread& operator=(const RowThread&) = delete;

  // Takes the thread for this caller until Release; false while another
  // caller has it.
  bool TryAcquire();
  void Release();

  // Runs job on the thread (taken, no job running). The job must not raise.
  void Run(std::function<void()> job);
  // Returns once the job that Run started has finished.
  void Wait();

 private:
  void Loop();

  std::atomic<bool> taken_{false};
  std::atomic<bool> done_{true};
  std::mutex mutex_;
  std::condition_variable wake_;
  std::function<void()> job_;  // under mutex_
  bool quit_ = false;          // under mutex_
  std::thread thread_;
};

}  // namespace tarvelin

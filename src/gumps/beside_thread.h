// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace tarvelin {

// A thread kept by a reader for one job at a time: a part of a gump's
// move-to-front stream undone beside the reading thread, then (on the first of
// a read's threads) its rows decoded while the reading thread still walks the
// ranks. Starting a thread for each gump would cost about as much as it saves.
class BesideThread {
 public:
  BesideThread();
  // Waits for a job that runs, then ends the thread.
  ~BesideThread();
  BesideThread(const BesideThread&) = delete;
  BesideThread& operator=(const BesideThread&) = delete;

  // Takes the thread for this caller until Release; false while another
  // caller has it.
  bool TryAcquire();
  void Release();

  // Has the thread wait for the next jobs awake for a while (a millisecond)
  // rather than asleep, so that they start at once: a read about to give it
  // jobs arms it before it reads and inflates.
  void Arm();

  // Runs job on the thread (taken, no job running). The job must not raise.
  void Run(std::function<void()> job);
  // Returns once the job that Run started has finished.
  void Wait();

 private:
  void Loop();
  // Returns once a job is given or the thread is to end, or after a
  // millisecond.
  void WaitAwake() const;

  std::atomic<bool> taken_{false};
  std::atomic<bool> done_{true};
  std::mutex mutex_;
  std::condition_variable wake_;
  std::function<void()> job_;  // under mutex_
  // Set with a job or quit_, so that the thread stops waiting awake.
  std::atomic<bool> called_{false};
  bool armed_ = false;  // under mutex_
  bool quit_ = false;   // under mutex_
  std::thread thread_;
};

}  // namespace tarvelin

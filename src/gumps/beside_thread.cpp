// SPDX-License-Identifier: MIT
#include "gumps/beside_thread.h"

#include <chrono>
#include <utility>

#include "gumps/walk_progress.h"

namespace tarvelin {

// Hands jobs one at a time to a kept thread: Run stores a job under mutex_ and wakes Loop, which
// moves it out, runs it unlocked and sets done_, which Wait watches. A caller acquires the thread,
// pairs each Run with a Wait, then releases it. Loop may start during construction because thread_
// is declared last, after the members it uses.
BesideThread::BesideThread() : thread_([this] { Loop(); }) {}

BesideThread::~BesideThread() {
  Wait();
  {
    const std::lock_guard lock(mutex_);
    quit_ = true;
    called_.store(true, std::memory_order_release);
  }
  wake_.notify_one();
  thread_.join();
}

bool BesideThread::TryAcquire() { return !taken_.exchange(true, std::memory_order_acquire); }

void BesideThread::Release() { taken_.store(false, std::memory_order_release); }

void BesideThread::Arm() {
  {
    const std::lock_guard lock(mutex_);
    armed_ = true;
  }
  wake_.notify_one();
}

void BesideThread::Run(std::function<void()> job) {
  {
    const std::lock_guard lock(mutex_);
    // Cleared before the job is handed over, so that Wait cannot return on the previous job's
    // result.
    done_.store(false, std::memory_order_relaxed);
    job_ = std::move(job);
    called_.store(true, std::memory_order_release);
  }
  wake_.notify_one();
}

void BesideThread::WaitAwake() const {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1);
  for (unsigned spins = 1; !called_.load(std::memory_order_acquire); ++spins) {
    // The clock is read only on each 256th spin, which keeps the loop quick to notice called_.
    if (spins % 256 == 0 && std::chrono::steady_clock::now() > until) return;
    SpinPause();
  }
}

void BesideThread::Wait() {
  // A job ends within microseconds of the caller's own part: spin a little
  // before sleeping, as a sleep and a wake-up would cost more than that.
  for (unsigned spins = 0; spins < 4096; ++spins) {
    if (done_.load(std::memory_order_acquire)) return;
    SpinPause();
  }
  done_.wait(false, std::memory_order_acquire);
}

void BesideThread::Loop() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return job_ || quit_ || armed_; });
    if (quit_) return;
    if (!job_) {
      // Run and Arm need the mutex while this thread spins.
      lock.unlock();
      WaitAwake();
      lock.lock();
      // If a job came meanwhile, armed_ stays set and the thread waits awake again after running
      // it.
      if (!job_) armed_ = false;
      continue;
    }
    std::function<void()> job = std::exchange(job_, nullptr);
    called_.store(false, std::memory_order_relaxed);
    lock.unlock();
    job();
    done_.store(true, std::memory_order_release);
    done_.notify_all();
    lock.lock();
  }
}

}  // namespace tarvelin

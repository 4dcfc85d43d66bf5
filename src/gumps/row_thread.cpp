// SPDX-License-Identifier: MIT
#include "gumps/row_thread.h"

#include <utility>

#include "gumps/walk_progress.h"

namespace tarvelin {

RowThread::RowThread() : thread_([this] { Loop(); }) {}

RowThread::~RowThread() {
  Wait();
  {
    const std::lock_guard lock(mutex_);
    quit_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

bool RowThread::TryAcquire() { return !taken_.exchange(true, std::memory_order_acquire); }

void RowThread::Release() { taken_.store(false, std::memory_order_release); }

void RowThread::Run(std::function<void()> job) {
  {
    const std::lock_guard lock(mutex_);
    done_.store(false, std::memory_order_relaxed);
    job_ = std::move(job);
  }
  wake_.notify_one();
}

void RowThread::Wait() {
  // The job ends a few microseconds after the walk: spin a little before
  // sleeping, as a sleep and a wake-up would cost more than that.
  for (unsigned spins = 0; spins < 4096; ++spins) {
    if (done_.load(std::memory_order_acquire)) return;
    SpinPause();
  }
  done_.wait(false, std::memory_order_acquire);
}

void RowThread::Loop() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return job_ || quit_; });
    if (quit_) return;
    std::function<void()> job = std::exchange(job_, nullptr);
    lock.unlock();
    job();
    done_.store(true, std::memory_order_release);
    done_.notify_all();
    lock.lock();
  }
}

}  // namespace tarvelin

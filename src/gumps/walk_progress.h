// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tarvelin {

// A moment's pause in a loop that waits for another thread.
void SpinPause();

// Raised by WalkProgress::WaitFor when the walk failed before writing the
// bytes waited for.
struct WalkStopped {};

// How far the ranking walk has written its output, for a second thread that
// reads the output while it is being written.
class WalkProgress {
 public:
  // The walk's side: its first count bytes are written.
  void Written(std::size_t count) { written_.store(count, std::memory_order_release); }
  // The walk's side: it failed and writes no more.
  void Stop() { stopped_.store(true, std::memory_order_release); }

  // The reader's side: returns once the first count bytes are written. Raises
  // WalkStopped when the walk stops before that.
  void WaitFor(std::size_t count) const;

 private:
  std::atomic<std::size_t> written_{0};
  std::atomic<bool> stopped_{false};
};

// Told of the walk's output before the walk writes it, to read it meanwhile.
class WalkWatcher {
 public:
  // out is the whole output to come. Returns the progress that the walk is to
  // tell, which the watcher keeps while it reads out.
  virtual WalkProgress& Start(std::span<const std::uint8_t> out) = 0;
  // The walk failed: returns once nothing reads out any more.
  virtual void Stop() = 0;

 protected:
  ~WalkWatcher() = default;
};

}  // namespace tarvelin

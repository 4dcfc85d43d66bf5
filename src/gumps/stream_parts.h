// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "gumps/list_moves.h"
#include "gumps/move_to_front.h"

namespace tarvelin {

class BesideThread;

// A move-to-front stream undone in place, in parts when threads beside are
// given and the stream is long enough: the first part on the calling thread,
// one on each thread beside, undone from the list of all values in order and
// then made to follow the list that the parts before it leave. The caller may
// read the first part between the two.
class StreamInParts {
 public:
  // Starts the parts beside (threads taken, no job running) and returns once
  // the first part is undone.
  StreamInParts(std::span<std::uint8_t> stream, ListMoves moves,
                std::span<BesideThread* const> beside);
  // Waits for the parts beside when Join has not.
  ~StreamInParts();
  StreamInParts(const StreamInParts&) = delete;
  StreamInParts& operator=(const StreamInParts&) = delete;

  // How many bytes from the start are undone: all of them once Join returns.
  std::size_t Undone() const { return undone_; }

  // Waits for the parts beside and has each follow the list before it.
  void Join();

 private:
  struct Part {
    std::span<std::uint8_t> bytes;
    // The list the part leaves, first as if it had started from the values
    // in order.
    MoveToFrontList list;
  };

  std::span<BesideThread* const> beside_;
  ListMoves moves_;
  std::vector<Part> parts_;
  // The list the first part leaves.
  MoveToFrontList list_;
  std::size_t undone_ = 0;
  std::size_t stream_size_ = 0;
};

}  // namespace tarvelin

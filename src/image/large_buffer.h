// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

namespace tarvelin {

// Frees what AllocateLargeBuffer returned; the deleter of a std::unique_ptr that holds it.
struct FreeLargeBuffer {
  void operator()(void* buffer) const;
};

// An uninitialised buffer of size bytes (size > 0), aligned for any pixel type and
// backed by huge pages where the system has them and the size is worth it. Null
// when the memory cannot be had; free it with FreeLargeBuffer.
void* AllocateLargeBuffer(std::size_t size);

// Makes the memory of the size bytes at start resident without changing what it
// holds, so that writing it later takes no page faults: for a thread with time to
// spare to do while another writes the memory from its start. Does nothing where
// the system cannot.
void PrefaultMemory(void* start, std::size_t size);

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "image/large_buffer.h"

#include <cstdint>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace tarvelin {

namespace {

#if defined(__linux__)
constexpr std::size_t kHugePage = std::size_t{1} << 21;
#endif

}  // namespace

void FreeLargeBuffer::operator()(void* buffer) const { std::free(buffer); }

void* AllocateLargeBuffer(std::size_t size) {
#if defined(__linux__)
  // A fresh buffer of a large image costs a page fault every 4 KiB, which takes
  // as long as a good part of decoding it; huge pages cut that 512 times.
  if (size >= kHugePage) {
    if (size > SIZE_MAX - kHugePage) return nullptr;
    const std::size_t rounded = (size + kHugePage - 1) / kHugePage * kHugePage;
    void* buffer = std::aligned_alloc(kHugePage, rounded);
    if (buffer != nullptr) {
      // Only whole huge pages of the buffer: the first byte touched past them
      // would otherwise make up to 2 MiB resident that the buffer never uses.
      const std::size_t whole = size / kHugePage * kHugePage;
      madvise(buffer, whole, MADV_HUGEPAGE);
      if (whole < rounded)
        madvise(static_cast<char*>(buffer) + whole, rounded - whole, MADV_NOHUGEPAGE);
    }
    return buffer;
  }
#endif
  return std::malloc(size);
}

void PrefaultMemory(void* start, std::size_t size) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
  // madvise wants a page-aligned start; populating the page before the range
  // changes nothing in it either.
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto from = reinterpret_cast<std::uintptr_t>(start) / page * page;
  const auto to = reinterpret_cast<std::uintptr_t>(start) + size;
  madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
  (void)start;
  (void)size;
#endif
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "image/large_buffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace tarvelin {
namespace {

// Prefaulting runs beside a thread that is writing the same memory: it must
// leave what is there, from a start inside a page, in huge pages and small.
TEST(LargeBufferTest, PrefaultKeepsWhatTheMemoryHolds) {
  for (const std::size_t size : {std::size_t{5000}, std::size_t{5} << 20}) {
    SCOPED_TRACE(size);
    const std::unique_ptr<std::uint8_t[], FreeLargeBuffer> buffer(
        static_cast<std::uint8_t*>(AllocateLargeBuffer(size)));
    ASSERT_NE(buffer, nullptr);
    // The first half written, the second left fresh.
    for (std::size_t i = 0; i < size / 2; ++i) buffer[i] = static_cast<std::uint8_t>(i * 7 + 1);
    PrefaultMemory(buffer.get() + 3, size - 3);
    for (std::size_t i = 0; i < size / 2; ++i) {
      ASSERT_EQ(buffer[i], static_cast<std::uint8_t>(i * 7 + 1)) << i;
    }
  }
}

}  // namespace
}  // namespace tarvelin

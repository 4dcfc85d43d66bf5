// SPDX-License-Identifier: MIT
// A failed allocation anywhere in a command ends it with the program's own
// message. The allocations fail on purpose: this file replaces the global
// operator new of the test program with one that can be told to fail.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "support/cli_run.h"
#include "support/hue_fixture.h"

// The sanitizers bring their own allocator, which a replaced operator new would
// mismatch, so there every allocation is theirs.
#if defined(__SANITIZE_ADDRESS__)
#define TARVELIN_OWN_ALLOCATOR 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARVELIN_OWN_ALLOCATOR 0
#endif
#endif
#ifndef TARVELIN_OWN_ALLOCATOR
#define TARVELIN_OWN_ALLOCATOR 1
#endif

namespace {

// Allocations of at least this many bytes fail; 0 lets every one succeed.
std::size_t failing_size = 0;

}  // namespace

#if TARVELIN_OWN_ALLOCATOR
// Kept out of line, so that the compiler does not see malloc meet operator delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
  if (failing_size != 0 && size >= failing_size) throw std::bad_alloc();
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

void* operator new[](std::size_t size) { return ::operator new(size); }
#endif

namespace tarvelin {
namespace {

TEST(AllocationFailureTest, IsReportedAsNotEnoughMemory) {
#if !TARVELIN_OWN_ALLOCATOR
  GTEST_SKIP() << "allocations cannot be made to fail under the sanitizers";
#endif
  testing::TempDir dir;
  // The table of 2048 blocks takes 1.4 MiB, in one allocation.
  testing::WriteFile(dir.File("hues.mul"), testing::OffsetWordHueFile(2048 * 708));
  failing_size = std::size_t{1} << 20;
  const testing::CliRun run = testing::RunCliWith({"shades", dir.File("hues.mul"), "9"});
  failing_size = 0;
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "Not enough memory to complete the operation.\n");
}

}  // namespace
}  // namespace tarvelin

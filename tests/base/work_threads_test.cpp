// SPDX-License-Identifier: MIT
#include "base/work_threads.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sched.h>
#endif

#include <atomic>
#include <bit>
#include <stdexcept>
#include <string>

namespace tarvelin {
namespace {

// Both sides run whichever raises, and the first's error wins: it is the one
// that the caller's own work met.
TEST(RunBeside, RunsBothAndRaisesTheFirstsErrorBeforeTheSeconds) {
  struct Case {
    const char* name;
    bool first_raises;
    bool second_raises;
    const char* raised;
  };
  const Case cases[] = {
      {"neither raises", false, false, nullptr},
      {"the first raises", true, false, "first"},
      {"the second raises", false, true, "second"},
      {"both raise", true, true, "first"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The counter is atomic because the two sides may run on different threads. It lives on this
    // stack frame, so both sides must have ended before RunBeside returns.
    std::atomic<int> ran{0};
    const auto side = [&ran](bool raises, const char* name) {
      return [&ran, raises, name] {
        // Counting comes before the throw, so a side that raises still counts as run and the total
        // is 2 in all four cases.
        ++ran;
        if (raises) throw std::runtime_error(name);
      };
    };
    std::string raised;
    try {
      RunBeside(side(c.first_raises, "first"), side(c.second_raises, "second"));
    } catch (const std::runtime_error& error) {
      raised = error.what();
    }
    EXPECT_EQ(ran, 2);
    // A null raised stands for no error and is turned into "", because a std::string must not be
    // compared with a null char pointer.
    EXPECT_EQ(raised, c.raised ? c.raised : "");
  }
}

TEST(BackgroundTask, WaitRaisesTheTasksErrorOnce) {
  BackgroundTask task([] { throw std::runtime_error("task"); });
  EXPECT_THROW(task.Wait(), std::runtime_error);
  // The first Wait has handed the error over, so a second one has nothing left to raise.
  EXPECT_NO_THROW(task.Wait());
}

// A process confined to one processor (taskset, a container's cpuset) gets one
// job, however many the machine has.
#ifdef _WIN32
TEST(UsableProcessors, FollowsTheAffinityMask) {
  const HANDLE process = ::GetCurrentProcess();
  DWORD_PTR all = 0;
  DWORD_PTR system = 0;
  ASSERT_TRUE(::GetProcessAffinityMask(process, &all, &system));
  EXPECT_EQ(UsableProcessors(), std::popcount(static_cast<unsigned long long>(all)));
  // all & (~all + 1) keeps the lowest set bit: for 0b1100, ~all + 1 ends in 0100, and the result
  // is 0b0100.
  ASSERT_TRUE(::SetProcessAffinityMask(process, all & (~all + 1)));
  const int confined = UsableProcessors();
  // The mask is put back before the result is judged, so that later tests in this process get
  // their processors back.
  ASSERT_TRUE(::SetProcessAffinityMask(process, all));
  EXPECT_EQ(confined, 1);
}
#else
TEST(UsableProcessors, FollowsTheAffinityMask) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  EXPECT_EQ(UsableProcessors(), CPU_COUNT(&all));
  // The lowest processor allowed need not be 0: a cpuset of 2-3 gives first = 2. Asking for one
  // outside the set could be refused.
  int first = 0;
  while (!CPU_ISSET(first, &all)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  const int confined = UsableProcessors();
  ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
  EXPECT_EQ(confined, 1);
}
#endif

}  // namespace
}  // namespace tarvelin

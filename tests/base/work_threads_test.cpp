// SPDX-License-Identifier: MIT
#include "base/work_threads.h"

#include <gtest/gtest.h>

#include <atomic>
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
    std::atomic<int> ran{0};
    const auto side = [&ran](bool raises, const char* name) {
      return [&ran, raises, name] {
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
    EXPECT_EQ(raised, c.raised ? c.raised : "");
  }
}

}  // namespace
}  // namespace tarvelin

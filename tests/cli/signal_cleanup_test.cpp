// SPDX-License-Identifier: MIT
#include "cli/signal_cleanup.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <thread>
#include <vector>

#include "base/safe_file_writer.h"
#include "support/temp_dir.h"

namespace tarvelin {
namespace {

namespace fs = std::filesystem;

// Checks that a signal arriving in the middle of WriteFileSafely leaves no files behind and still
// ends the program as that signal would. A forked child installs the handling, starts the writers
// and signals itself once this function counts one dot-named temporary per writer. The parent
// waits for the child, then looks at its status and the folder.
int TemporaryCount(const fs::path& folder) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with(".")) ++count;
  }
  return count;
}

TEST(RemoveTemporaryOnSignalsTest, ASignalDuringWritesRemovesTheirTemporariesAndEndsTheProgram) {
  struct Case {
    int signal_number;
    int writers;  // threads writing at once, as batch work does
  };
  for (const Case c : {Case{SIGINT, 1}, Case{SIGTERM, 1}, Case{SIGTERM, 3}}) {
    const int signal_number = c.signal_number;
    SCOPED_TRACE(::testing::Message() << signal_number << " with " << c.writers << " writers");
    testing::TempDir dir;
    const pid_t pid = ::fork();
    if (pid == 0) {
      RemoveTemporaryOnSignals();
      // Gigabytes of zero pages that are never touched: the write lasts far
      // longer than it takes the watcher to see the temporary.
      constexpr std::size_t kPieceSize = std::size_t{64} << 20;
      void* zeros = ::mmap(nullptr, kPieceSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (zeros == MAP_FAILED) ::_exit(2);
      // All 32 pieces point at the same 64 MiB mapping, so each file would be 2 GiB.
      const std::vector<BytePiece> pieces(
          32, BytePiece(static_cast<const std::uint8_t*>(zeros), kPieceSize));
      std::thread watcher([&] {
        while (TemporaryCount(dir.path()) < c.writers) std::this_thread::yield();
        ::kill(::getpid(), signal_number);
      });
      watcher.detach();
      for (int i = 1; i < c.writers; ++i) {
        // Takes i by value, because the loop goes on changing it.
        std::thread([&, i] {
          WriteFileSafely(dir.File("out" + std::to_string(i)), pieces);
        }).detach();
      }
      WriteFileSafely(dir.File("out0"), pieces);
      ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // An exit with 2 (no mapping) or 3 (the write finished first) is not a death by signal and
    // fails here.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << status;
    EXPECT_TRUE(fs::is_empty(dir.path()));
  }
}

}  // namespace
}  // namespace tarvelin

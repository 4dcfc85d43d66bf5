// SPDX-License-Identifier: MIT
#include "cli/signal_cleanup.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <thread>
#include <vector>

#include "base/safe_file_writer.h"
#include "support/temp_dir.h"

namespace tarvelin {
namespace {

namespace fs = std::filesystem;

#ifndef _WIN32
int TemporaryCount(const fs::path& folder) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with(".")) ++count;
  }
  return count;
}
#endif

TEST(RemoveTemporaryOnSignalsTest, ASignalDuringWritesRemovesTheirTemporariesAndEndsTheProgram) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no signals nor fork";
#else
  struct Case {
    int signal_number;
    int writers;  // threads writing at once, as batch work does
  };
  // More writers than the 64 the temporaries once had room for, and the signals a
  // terminal, a closed pipe (batch ... | head) or a job control sends.
  const Case cases[] = {{SIGINT, 1},  {SIGTERM, 1}, {SIGTERM, 3}, {SIGINT, 100},
                        {SIGHUP, 2},  {SIGQUIT, 2}, {SIGPIPE, 2}, {SIGUSR1, 1},
                        {SIGXFSZ, 1}, {SIGALRM, 1}, {SIGRTMIN, 1}};
  for (const Case c : cases) {
    const int signal_number = c.signal_number;
    SCOPED_TRACE(::testing::Message() << signal_number << " with " << c.writers << " writers");
    testing::TempDir dir;
    const pid_t pid = ::fork();
    if (pid == 0) {
      const struct rlimit no_core = {0, 0};  // SIGQUIT's default action dumps one
      ::setrlimit(RLIMIT_CORE, &no_core);
      RemoveTemporaryOnSignals();
      // Millions of one-byte pieces, one write each: every write lasts seconds,
      // far longer than it takes the watcher to see all the temporaries, and
      // puts only a few megabytes on the disk.
      static const std::uint8_t byte = 0;
      const std::vector<BytePiece> pieces(std::size_t{4} << 20, BytePiece(&byte, 1));
      std::thread watcher([&] {
        while (TemporaryCount(dir.path()) < c.writers) std::this_thread::yield();
        ::kill(::getpid(), signal_number);
      });
      watcher.detach();
      for (int i = 1; i < c.writers; ++i) {
        std::thread([&, i] {
          WriteFileSafely(dir.File("out" + std::to_string(i)), pieces);
        }).detach();
      }
      WriteFileSafely(dir.File("out0"), pieces);
      ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << status;
    EXPECT_TRUE(fs::is_empty(dir.path()));
  }
#endif
}

}  // namespace
}  // namespace tarvelin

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

bool HasTemporary(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with(".")) return true;
  }
  return false;
}

TEST(RemoveTemporaryOnSignalsTest, ASignalDuringAWriteRemovesTheTemporaryAndEndsTheProgram) {
  for (const int signal_number : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal_number);
    testing::TempDir dir;
    const pid_t pid = ::fork();
    if (pid == 0) {
      RemoveTemporaryOnSignals();
      // Gigabytes of zero pages that are never touched: the write lasts far
      // longer than it takes the watcher to see the temporary.
      constexpr std::size_t kPieceSize = std::size_t{64} << 20;
      void* zeros = ::mmap(nullptr, kPieceSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (zeros == MAP_FAILED) ::_exit(2);
      const std::vector<BytePiece> pieces(
          32, BytePiece(static_cast<const std::uint8_t*>(zeros), kPieceSize));
      std::thread watcher([&] {
        while (!HasTemporary(dir.path())) std::this_thread::yield();
        ::kill(::getpid(), signal_number);
      });
      watcher.detach();
      WriteFileSafely(dir.File("out.bmp"), pieces);
      ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << status;
    EXPECT_TRUE(fs::is_empty(dir.path()));
  }
}

}  // namespace
}  // namespace tarvelin

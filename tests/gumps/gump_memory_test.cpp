// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>
#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/error.h"

#include "gumps/client_fixture.h"
#include "gumps/container/uop_hash.h"
#include "gumps/decode/gump_art.h"

namespace tarvelin {
namespace {

using testing::Bytes;

#ifndef _WIN32
std::size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}
#endif

// A client's container: 60,000 entries and a large art file. Opening it and
// reading the six bodies must hold the index and the gumps, not the file.
TEST(GumpMemoryTest, OpeningAndReadingSixBodiesAddsAtMost16MiB) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator does not report to mallinfo2";
#endif
#ifdef _WIN32
  GTEST_SKIP() << "the heap in use is counted with glibc's mallinfo2";
#else
  testing::TempDir dir;
  const GumpWords body = testing::Words(260, 237, std::vector<ColorWord15>(260 * 237, 0x4210));
  const std::int32_t bodies[] = {12, 13, 14, 15, 665, 666};
  const testing::UopEntry small =
      testing::UopGumpEntry(0, testing::Words(1, 1, {0x4210}), GumpCompression::kZlib);
  std::vector<testing::UopEntry> entries(60000, small);
  for (std::int32_t id = 0; id < 60000; ++id) {
    entries[id].hash = UopNameHash(GumpEntryName(id));
  }
  for (const std::int32_t id : bodies) {
    entries[id] = testing::UopGumpEntry(id, body, GumpCompression::kZlibRanked);
  }
  const std::string path = dir.File("gumpartLegacyMUL.uop");
  testing::WriteFile(path, testing::BuildUop(entries).bytes);
  entries.clear();
  entries.shrink_to_fit();
  // A 256 MiB hole at the end: reading the whole file would show.
  std::filesystem::resize_file(path, std::uint64_t{256} << 20);

  const std::size_t before = HeapInUse();
  const GumpArt art = GumpArt::OpenFolder(dir.path().string());
  std::vector<TBitmap32> read;
  for (const std::int32_t id : bodies) read.push_back(art.ReadGump(id));
  const std::size_t added = HeapInUse() - before;
  EXPECT_LE(added, std::size_t{16} << 20) << added;
  EXPECT_EQ(read[5].Width(), 260);
#endif
}

#ifndef _WIN32
// What a child process that reads gump 5 from folder says, and its peak
// resident memory (VmHWM), so that nothing the tests did before counts.
struct ChildRead {
  std::string message;
  std::size_t peak_bytes = 0;
};

ChildRead ReadInChild(const std::string& folder) {
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) return {"pipe failed"};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipe_fds[0]);
    std::string message = "(no error)";
    try {
      GumpArt::OpenFolder(folder).ReadGump(5);
    } catch (const Error& error) {
      message = error.what();
    }
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
      if (line.starts_with("VmHWM:")) message.append("\n").append(line, 6);
    }
    const ssize_t ignored = ::write(pipe_fds[1], message.data(), message.size());
    (void)ignored;
    ::_exit(0);
  }
  ::close(pipe_fds[1]);
  std::string said;
  char buffer[256];
  for (ssize_t n; (n = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, n);
  ::close(pipe_fds[0]);
  ::waitpid(pid, nullptr, 0);
  const std::size_t end = said.find('\n');
  if (end == std::string::npos) return {said};
  return {said.substr(0, end), std::stoul(said.substr(end + 1)) * 1024};
}
#endif

// Entries of a few megabytes that inflate to a gibibyte of zeros after a
// small gump's size, or after a short ranking transform's length word: each
// is refused on those first bytes, in the memory of its picture.
TEST(GumpMemoryTest, CompressionBombsAreRefusedOnTheirFirstBytes) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's shadow memory counts as resident";
#endif
#ifdef _WIN32
  GTEST_SKIP() << "read in a forked child that reports its peak from /proc";
#else
  struct Bomb {
    const char* name;
    GumpCompression compression;
    Bytes head;
    std::string fault;
  };
  Bytes size(8);
  testing::Put32(size, 0, 4);
  testing::Put32(size, 4, 4);
  Bytes length_word(4);
  testing::Put32(length_word, 0, 52 ^ 0x8E2C9A3D);
  const std::int64_t gibibyte = std::int64_t{1} << 30;
  const Bomb bombs[] = {
      {"zlib", GumpCompression::kZlib, size,
       "claims to inflate to " + std::to_string(gibibyte + 8) +
           " bytes, more than a gump of 4 x 4 pixels can use"},
      {"ranked", GumpCompression::kZlibRanked, length_word,
       "claims to inflate to " + std::to_string(gibibyte + 4) +
           " bytes, more than a ranking transform of 52 bytes can use"},
  };
  for (const Bomb& bomb : bombs) {
    testing::TempDir dir;
    const testing::UopEntry entry{
        .hash = UopNameHash(GumpEntryName(5)),
        .stored = testing::ZlibBomb(bomb.head, 1024),
        .inflated_length = static_cast<std::int64_t>(bomb.head.size()) + gibibyte,
        .compression = bomb.compression};
    const std::string path = dir.File("gumpartLegacyMUL.uop");
    testing::WriteFile(path, testing::BuildUop({entry}).bytes);
    const ChildRead read = ReadInChild(dir.path().string());
    EXPECT_EQ(read.message, "The gump art file \"" + path + "\" is not valid: gump 5 " + bomb.fault)
        << bomb.name;
    EXPECT_LE(read.peak_bytes, (std::size_t{64} << 20) + 4 * 4 * 4) << bomb.name;
  }
#endif
}

}  // namespace
}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "gumps/client_fixture.h"
#include "gumps/gump_art.h"
#include "gumps/uop_hash.h"

namespace tarvelin {
namespace {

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

}  // namespace
}  // namespace tarvelin

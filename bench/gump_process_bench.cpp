// SPDX-License-Identifier: MIT
// The client's gump art as the artist meets it, on a container of 60,000
// entries of some 1,900 bytes each, each block's table beside its entries'
// data (116 MB, as a client's own file):
// - `tarvelin-cli gump` as a whole process, from start to the written BMP,
//   beside a minimal C program that decodes the same picture as a PNG with
//   Wuffs and writes it as a BMP, flushed as ours is (and plainly);
// - opening the client folder from a cold cache (the container's pages
//   dropped before each run) and looking up two gumps, beside reading its
//   block tables alone.
// Each pair runs alternately; its "ratio" counter is ours over the peer.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "alternating_pair.h"
#include "gump_container.h"
#include "gumps/decode/gump_art.h"
#include "run_process.h"

namespace tarvelin {
namespace {

// Writes the file's pages out and drops them from the cache, so that the next
// read comes from the disk.
void DropFromCache(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  ::fdatasync(fd);
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  ::close(fd);
}

// A command run as a benchmark's step; a failure stops the program.
std::function<void()> Step(std::vector<std::string> command) {
  return [command = std::move(command)] {
    if (!bench::RunProcess(command)) {
      std::fprintf(stderr, "failed: %s\n", command[0].c_str());
      std::exit(1);
    }
  };
}

void RegisterAll(const std::shared_ptr<bench::Container>& container) {
  const std::string folder = container->dir.path().string();
  const std::string png = container->dir.File("body.png");
  testing::WriteFile(png, container->png);
  const auto gump = Step({TARVELIN_CLI, "gump", "--client", folder, std::to_string(bench::kBodyId),
                          container->dir.File("ours.bmp")});
#ifdef TARVELIN_WUFFS_DECODE
  RegisterAlternatingPair(
      "process: gump 260x237 | wuffs png synced", gump,
      Step({TARVELIN_WUFFS_DECODE, "--synced", png, container->dir.File("wuffs-synced.bmp")}));
  RegisterAlternatingPair("process: gump 260x237 | wuffs png", gump,
                          Step({TARVELIN_WUFFS_DECODE, png, container->dir.File("wuffs.bmp")}));
#endif
  RegisterAlternatingPair("process: gump 260x237 | /bin/true", gump, Step({"/bin/true"}));
  const std::string path = container->path;
  // The window's open: the folder, then its bodies looked up, the second
  // lookup grouping every entry's hash.
  RegisterAlternatingPair(
      "cold open 60000 entries and two lookups: ours | read block tables",
      [folder] {
        const GumpArt art = GumpArt::OpenFolder(folder);
        benchmark::DoNotOptimize(art.HasGump(bench::kBodyId));
        benchmark::DoNotOptimize(art.HasGump(bench::kBodyId + 1));
      },
      [path] { benchmark::DoNotOptimize(bench::ReadBlockTables(path)); },
      [path] { DropFromCache(path); });
}

}  // namespace
}  // namespace tarvelin

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const auto container = tarvelin::bench::MakeContainer(tarvelin::bench::ShadedFigure(), 1940);
  tarvelin::RegisterAll(container);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// SPDX-License-Identifier: MIT
// Reading the client's gump art: one 260 x 237 body gump from a compression-3
// UOP container of 60,000 entries beside decoding a PNG of the same picture
// with our reader, and opening that container beside reading its block tables.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "files/png/png_reader.h"
#include "gumps/gump_art.h"
#include "gumps/gump_bitmap.h"
#include "gumps/uop_hash.h"
#include "ratio_reporter.h"
#include "support/client_writer.h"
#include "support/temp_dir.h"

namespace tarvelin {
namespace {

using testing::Bytes;

constexpr int kEntries = 60000;
constexpr std::int32_t kBodyId = 12;

// A body-like gump: a shaded grey figure on a transparent ground, as the
// paperdoll bodies are. Its shades change every band_width pixels, and one
// pixel in `dither` is a shade lighter (0: none), as drawn art is dithered.
GumpWords BodyGump(int band_width, int dither) {
  std::mt19937 random(5);
  GumpWords gump{.width = 260, .height = 237, .words = {}};
  for (int y = 0; y < gump.height; ++y) {
    const int half = 40 + (y % 60) / 2;
    for (int x = 0; x < gump.width; ++x) {
      if (x < 130 - half || x >= 130 + half) {
        gump.words.push_back(0);
        continue;
      }
      const unsigned grey =
          6 + (x + y / 2) / band_width % 20 + (dither > 0 && random() % dither == 0);
      gump.words.push_back(static_cast<ColorWord15>(grey << 10 | grey << 5 | grey));
    }
  }
  return gump;
}

Bytes EncodePng(const TBitmap32& bitmap) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(bitmap.Width());
  image.height = static_cast<png_uint_32>(bitmap.Height());
  image.format = PNG_FORMAT_BGRA;
  png_alloc_size_t size = 0;
  png_image_write_to_memory(&image, nullptr, &size, 0, bitmap.Bits(), 0, nullptr);
  Bytes file(size);
  png_image_write_to_memory(&image, file.data(), &size, 0, bitmap.Bits(), 0, nullptr);
  file.resize(size);
  return file;
}

// The container: the body and 59,999 small entries in blocks of 1000, all
// compression 3, as in a client's own file.
struct Container {
  testing::TempDir dir;
  std::string path;
  Bytes png;
};

std::shared_ptr<Container> MakeContainer(const GumpWords& body) {
  auto container = std::make_shared<Container>();
  const testing::UopEntry small = testing::UopGumpEntry(
      0, testing::Words(2, 2, {0x4210, 0, 0, 0x4210}), GumpCompression::kZlibRanked);
  std::vector<testing::UopEntry> entries;
  for (std::int32_t id = 0; id < kEntries; ++id) {
    if (id == kBodyId) {
      entries.push_back(testing::UopGumpEntry(id, body, GumpCompression::kZlibRanked));
    } else {
      entries.push_back(small);
      entries.back().hash = UopNameHash(GumpEntryName(id));
    }
  }
  container->path = container->dir.File("gumpartLegacyMUL.uop");
  testing::WriteFile(container->path, testing::BuildUop(entries).bytes);
  container->png = EncodePng(GumpBitmap(body));
  return container;
}

// The reference for opening: the same reads of the block chain into memory,
// nothing made of them.
std::size_t ReadBlockTables(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  std::uint8_t header[40];
  ::pread(fd, header, sizeof header, 0);
  std::int64_t block = 0;
  std::memcpy(&block, header + 12, 8);
  std::vector<std::uint8_t> tables;
  while (block != 0) {
    std::uint8_t block_header[12];
    ::pread(fd, block_header, sizeof block_header, block);
    std::int32_t count = 0;
    std::memcpy(&count, block_header, 4);
    const std::size_t at = tables.size();
    tables.resize(at + static_cast<std::size_t>(count) * 34);
    ::pread(fd, tables.data() + at, static_cast<std::size_t>(count) * 34, block + 12);
    std::memcpy(&block, block_header + 4, 8);
  }
  ::close(fd);
  return tables.size();
}

std::vector<std::pair<std::string, std::string>> RegisterAll() {
  std::vector<std::pair<std::string, std::string>> ratios;
  const struct {
    const char* name;
    int band_width;
    int dither;
  } bodies[] = {
      {"body (4-pixel shades, 1 in 8 dithered)", 4, 8},
      {"body (shade changes every pixel, 1 in 4 dithered)", 1, 4},
  };
  std::shared_ptr<Container> first;
  for (const auto& body : bodies) {
    const std::shared_ptr<Container> container =
        MakeContainer(BodyGump(body.band_width, body.dither));
    if (!first) first = container;
    const std::string gump = std::string("gump 260x237 compression 3, ") + body.name;
    const std::string png = std::string("png rgba 260x237, ") + body.name;
    benchmark::RegisterBenchmark(gump.c_str(), [=](benchmark::State& state) {
      const GumpArt art = GumpArt::OpenUop(container->path);
      for (auto _ : state) benchmark::DoNotOptimize(art.ReadGump(kBodyId).Bits());
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(png.c_str(), [=](benchmark::State& state) {
      for (auto _ : state) benchmark::DoNotOptimize(DecodePng(container->png).Bits());
    })->Unit(benchmark::kMicrosecond);
    ratios.push_back({gump, png});
  }
  benchmark::RegisterBenchmark("open 60000 entries: ours", [=](benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(GumpArt::OpenUop(first->path).HasGump(12));
  })->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("open 60000 entries: read block tables",
                               [=](benchmark::State& state) {
                                 for (auto _ : state) {
                                   benchmark::DoNotOptimize(ReadBlockTables(first->path));
                                 }
                               })
      ->Unit(benchmark::kMicrosecond);
  ratios.push_back({"open 60000 entries: ours", "open 60000 entries: read block tables"});
  return ratios;
}

}  // namespace
}  // namespace tarvelin

int main(int argc, char** argv) {
  return tarvelin::RunWithRatios(argc, argv, tarvelin::RegisterAll());
}

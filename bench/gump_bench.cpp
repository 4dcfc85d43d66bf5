// SPDX-License-Identifier: MIT
// Reading the client's gump art: one 260 x 237 body gump from a compression-3
// UOP container of 60,000 entries beside decoding a PNG of the same picture
// with our reader, and opening that container beside reading its block tables.
// Each body's read and PNG also run alternately in one benchmark, whose
// "ratio" counter is the steadier figure on a shared machine.
// The stages of the read are measured on their own as well, beside the same
// PNG: inflating, the ranking transform (its fast undo and the reference) and
// the rows into a bitmap.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <libdeflate.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "alternating_pair.h"
#include "files/png/png_reader.h"
#include "gumps/container/uop_hash.h"
#include "gumps/decode/gump_art.h"
#include "gumps/decode/gump_bitmap.h"
#include "gumps/decode/gump_rows.h"
#include "gumps/decode/ranking_transform.h"
#include "gumps/fast/ranking_transform_fast.h"
#include "ratio_reporter.h"
#include "support/client_writer.h"
#include "support/temp_dir.h"

namespace tarvelin {
namespace {

using testing::Bytes;

constexpr int kEntries = 60000;
constexpr std::int32_t kBodyId = 12;

// A harder body: a grey blob wider than a figure, on a transparent ground. Its
// shades change every band_width pixels, and one pixel in `dither` is a shade
// lighter (0: none), so its runs are shorter than drawn art's.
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

// How far (x, y) lies outside the segment from (ax, ay) to (bx, by) widened
// by radius: below 0 inside.
double Capsule(double x, double y, double ax, double ay, double bx, double by, double radius) {
  const double dx = bx - ax;
  const double dy = by - ay;
  const double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(x - ax - t * dx, y - ay - t * dy) - radius;
}

// A standing figure as limbs, head and torso, both sides alike.
double Figure(double x, double y) {
  double d = std::min({Capsule(x, y, 130, 24, 130, 34, 15), Capsule(x, y, 130, 40, 130, 60, 8),
                       Capsule(x, y, 112, 70, 148, 70, 14), Capsule(x, y, 130, 75, 130, 130, 26)});
  for (const double side : {x, 260 - x}) {
    d = std::min({d, Capsule(side, y, 100, 72, 88, 120, 9), Capsule(side, y, 88, 120, 80, 165, 7),
                  Capsule(side, y, 118, 140, 114, 185, 13),
                  Capsule(side, y, 114, 185, 112, 228, 9)});
  }
  return d;
}

// A body as the client's are drawn: a figure shaded in greys as if lit from
// the upper left, darker at its outline, on a transparent ground; no dither.
GumpWords ShadedFigure() {
  GumpWords gump{.width = 260, .height = 237, .words = {}};
  for (int y = 0; y < gump.height; ++y) {
    for (int x = 0; x < gump.width; ++x) {
      const double d = Figure(x, y);
      if (d > 0) {
        gump.words.push_back(0);
        continue;
      }
      const double slope_x = Figure(x + 1, y) - Figure(x - 1, y);
      const double slope_y = Figure(x, y + 1) - Figure(x, y - 1);
      const double depth = std::min(1.0, -d / 12);
      const double light =
          std::clamp(0.3 - 0.2 * slope_x - 0.12 * slope_y + 0.45 * depth, 0.0, 1.0);
      const unsigned grey = d > -1 ? 5 : 7 + static_cast<unsigned>(20 * light);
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

// The body's data at each stage of its read.
struct Stages {
  testing::UopEntry entry;  // as stored: zlib
  Bytes inflated;           // the length word and the move-to-front coded stream
  Bytes data;               // size and rows
  int width;
  int height;
};

Stages MakeStages(const GumpWords& body) {
  Stages stages{.entry = testing::UopGumpEntry(kBodyId, body, GumpCompression::kZlibRanked),
                .inflated = {},
                .data = testing::UopGumpData(body),
                .width = body.width,
                .height = body.height};
  stages.inflated = testing::RankingTransform(stages.data);
  return stages;
}

// Each stage alone, named after the body.
void RegisterStages(const std::string& body, std::shared_ptr<const Stages> stages,
                    const std::string& png,
                    std::vector<std::pair<std::string, std::string>>& ratios) {
  const std::string path = "gumpartLegacyMUL.uop";
  const std::pair<const char*, std::function<void(benchmark::State&)>> runs[] = {
      {"inflate (libdeflate)",
       [=](benchmark::State& state) {
         libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
         for (auto _ : state) {
           Bytes out(static_cast<std::size_t>(stages->entry.inflated_length));
           libdeflate_zlib_decompress(decompressor, stages->entry.stored.data(),
                                      stages->entry.stored.size(), out.data(), out.size(), nullptr);
           benchmark::DoNotOptimize(out.data());
         }
         libdeflate_free_decompressor(decompressor);
       }},
      {"ranking transform, fast",
       [=](benchmark::State& state) {
         for (auto _ : state) {
           benchmark::DoNotOptimize(UndoRankingTransformFast(stages->inflated)->data());
         }
       }},
      {"ranking transform, reference",
       [=](benchmark::State& state) {
         for (auto _ : state) {
           benchmark::DoNotOptimize(UndoRankingTransform(stages->inflated, {path, 0}).data());
         }
       }},
      {"rows to bitmap",
       [=](benchmark::State& state) {
         const std::span<const std::uint8_t> rows = std::span(stages->data).subspan(8);
         for (auto _ : state) {
           benchmark::DoNotOptimize(
               DecodeGumpBitmap(rows, stages->width, stages->height, nullptr, {path, 0}).Bits());
         }
       }},
  };
  for (const auto& [stage, run] : runs) {
    const std::string name = "stage " + std::string(stage) + ", " + body;
    benchmark::RegisterBenchmark(name.c_str(), run)->Unit(benchmark::kMicrosecond);
    ratios.push_back({name, png});
  }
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
  const std::pair<const char*, GumpWords> bodies[] = {
      {"shaded figure", ShadedFigure()},
      {"body (4-pixel shades, 1 in 8 dithered)", BodyGump(4, 8)},
      {"body (shade changes every pixel, 1 in 4 dithered)", BodyGump(1, 4)},
  };
  std::shared_ptr<Container> first;
  for (const auto& [name, words] : bodies) {
    const std::shared_ptr<Container> container = MakeContainer(words);
    if (!first) first = container;
    const std::string gump = std::string("gump 260x237 compression 3, ") + name;
    const std::string png = std::string("png rgba 260x237, ") + name;
    const auto art = std::make_shared<const GumpArt>(GumpArt::OpenUop(container->path));
    const auto read_gump = [art] { benchmark::DoNotOptimize(art->ReadGump(kBodyId).Bits()); };
    const auto decode_png = [container] {
      benchmark::DoNotOptimize(DecodePng(container->png).Bits());
    };
    benchmark::RegisterBenchmark(gump.c_str(), [=](benchmark::State& state) {
      for (auto _ : state) read_gump();
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(png.c_str(), [=](benchmark::State& state) {
      for (auto _ : state) decode_png();
    })->Unit(benchmark::kMicrosecond);
    ratios.push_back({gump, png});
    RegisterAlternatingPair(std::string("gump, png alternating, ") + name, read_gump, decode_png);
    RegisterStages(name, std::make_shared<const Stages>(MakeStages(words)), png, ratios);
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

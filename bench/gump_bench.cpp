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
#include <libdeflate.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "alternating_pair.h"
#include "files/png/png_reader.h"
#include "gump_container.h"
#include "gumps/decode/gump_art.h"
#include "gumps/decode/gump_rows.h"
#include "gumps/decode/ranking_transform.h"
#include "gumps/fast/ranking_transform_fast.h"
#include "ratio_reporter.h"
#include "support/client_writer.h"

namespace tarvelin {
namespace {

using testing::Bytes;

using bench::Container;
using bench::kBodyId;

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

std::vector<std::pair<std::string, std::string>> RegisterAll() {
  std::vector<std::pair<std::string, std::string>> ratios;
  const std::pair<const char*, GumpWords> bodies[] = {
      {"shaded figure", bench::ShadedFigure()},
      {"body (4-pixel shades, 1 in 8 dithered)", bench::BodyGump(4, 8)},
      {"body (shade changes every pixel, 1 in 4 dithered)", bench::BodyGump(1, 4)},
  };
  std::shared_ptr<Container> first;
  for (const auto& [name, words] : bodies) {
    const std::shared_ptr<Container> container = bench::MakeContainer(words);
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
    for (auto _ : state) benchmark::DoNotOptimize(GumpArt::OpenUop(first->path).HasGump(kBodyId));
  })->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("open 60000 entries: read block tables",
                               [=](benchmark::State& state) {
                                 for (auto _ : state) {
                                   benchmark::DoNotOptimize(bench::ReadBlockTables(first->path));
                                 }
                               })
      ->Unit(benchmark::kMicrosecond);
  ratios.push_back({"open 60000 entries: ours", "open 60000 entries: read block tables"});
  // The second lookup groups every entry's hash, as the window's lookups do.
  benchmark::RegisterBenchmark("open 60000 entries and two lookups: ours",
                               [=](benchmark::State& state) {
                                 for (auto _ : state) {
                                   const GumpArt art = GumpArt::OpenUop(first->path);
                                   benchmark::DoNotOptimize(art.HasGump(kBodyId));
                                   benchmark::DoNotOptimize(art.HasGump(kBodyId + 1));
                                 }
                               })
      ->Unit(benchmark::kMicrosecond);
  ratios.push_back(
      {"open 60000 entries and two lookups: ours", "open 60000 entries: read block tables"});
  return ratios;
}

}  // namespace
}  // namespace tarvelin

int main(int argc, char** argv) {
  return tarvelin::RunWithRatios(argc, argv, tarvelin::RegisterAll());
}

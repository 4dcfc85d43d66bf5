// SPDX-License-Identifier: MIT
// Decoding item files: each reader beside its peers (libpng, libspng and, where
// the benchmark build has it, Wuffs) on the same bytes, every decoder writing to
// the same kind of fresh output memory as ours, and a copy of the output into such
// memory as the floor; all of it twice, on a cold heap and on a warm one. The
// BMP reader writes a large uncompressed image's rows on two threads, and so does its floor.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <png.h>
#include <spng.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "bench_images.h"
#include "files/bmp/bmp_reader.h"
#include "files/png/png_reader.h"
#include "image/large_buffer.h"
#include "reader_table.h"
#ifdef TARVELIN_WUFFS_PEER
#include "wuffs_peer.h"
#endif

namespace tarvelin {
namespace {

using bench::BmpLayout;
using bench::Bytes;
using bench::EncodeBmp;
using bench::EncodePng;

// Output memory of the kind our readers decode into, for every decoder alike.
using LargeBytes = std::unique_ptr<std::uint8_t[], FreeLargeBuffer>;

LargeBytes AllocateOutput(std::size_t size) {
  return LargeBytes(static_cast<std::uint8_t*>(AllocateLargeBuffer(size)));
}

struct MemoryInput {
  const Bytes* file;
  std::size_t position;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t size) {
  auto* input = static_cast<MemoryInput*>(png_get_io_ptr(png));
  std::memcpy(out, input->file->data() + input->position, size);
  input->position += size;
}

// libpng's classic API to 8-bit RGBA, the nearest to what our reader yields.
LargeBytes DecodeWithLibpng(const Bytes& file) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  MemoryInput input{&file, 0};
  png_set_read_fn(png, &input, ReadFromMemory);
  png_read_info(png, info);
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const std::size_t row_bytes = png_get_rowbytes(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  LargeBytes pixels = AllocateOutput(row_bytes * height);
  std::vector<png_bytep> pointers(height);
  for (png_uint_32 y = 0; y < height; ++y) pointers[y] = pixels.get() + y * row_bytes;
  png_read_image(png, pointers.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return pixels;
}

LargeBytes DecodeWithSpng(const Bytes& file) {
  spng_ctx* ctx = spng_ctx_new(0);
  spng_set_png_buffer(ctx, file.data(), file.size());
  std::size_t size = 0;
  spng_decoded_image_size(ctx, SPNG_FMT_RGBA8, &size);
  LargeBytes pixels = AllocateOutput(size);
  if (spng_decode_image(ctx, pixels.get(), size, SPNG_FMT_RGBA8, 0) != 0) pixels.reset();
  spng_ctx_free(ctx);
  return pixels;
}

#ifdef TARVELIN_WUFFS_PEER
void* AllocateForWuffs(std::size_t size) { return AllocateLargeBuffer(size); }
void FreeForWuffs(void* buffer) { FreeLargeBuffer()(buffer); }

LargeBytes DecodeWithWuffs(WuffsPeerFormat format, const Bytes& file) {
  return LargeBytes(static_cast<std::uint8_t*>(
      WuffsPeerDecode(format, file.data(), file.size(), AllocateForWuffs, FreeForWuffs)));
}
#endif

// The floor: what it costs just to write the output bytes into fresh output
// memory, on as many threads as the reader writes them (one or two halves).
void CopyOutput(benchmark::State& state, std::size_t size, int threads) {
  const Bytes source(size, 1);
  const std::size_t first = threads == 2 ? size / 2 : size;
  for (auto _ : state) {
    LargeBytes copy = AllocateOutput(size);
    std::optional<std::jthread> second;
    if (threads == 2) {
      second.emplace([&] { std::memcpy(copy.get() + first, source.data() + first, size - first); });
    }
    std::memcpy(copy.get(), source.data(), first);
    second.reset();
    benchmark::DoNotOptimize(copy.get());
  }
}

using Decode = std::function<bool(const Bytes&)>;

struct Decoder {
  const char* column;
  Decode decode;
};

// Registers a benchmark per decoder of file and its floor, as cells of the table.
void RegisterCase(ReaderTableReporter::Placement& table, const std::string& reader,
                  const std::string& row, std::shared_ptr<const Bytes> file,
                  std::size_t output_bytes, int threads, const std::vector<Decoder>& decoders) {
  for (const Decoder& decoder : decoders) {
    // A peer that cannot read the file is left out rather than timed failing.
    if (!decoder.decode(*file)) {
      std::fprintf(stderr, "%s %s: %s cannot decode it\n", reader.c_str(), row.c_str(),
                   decoder.column);
      continue;
    }
    const std::string name = reader + " | " + row + " | " + decoder.column;
    benchmark::RegisterBenchmark(name.c_str(), [file,
                                                decode = decoder.decode](benchmark::State& state) {
      for (auto _ : state) benchmark::DoNotOptimize(decode(*file));
    })->Unit(benchmark::kMillisecond);
    table.push_back({name, {reader, row, decoder.column}});
  }
  const std::string floor = reader + " | " + row + " | floor";
  benchmark::RegisterBenchmark(floor.c_str(), [output_bytes, threads](benchmark::State& state) {
    CopyOutput(state, output_bytes, threads);
  })->Unit(benchmark::kMillisecond);
  table.push_back({floor, {reader, row, "floor"}});
}

void RegisterAll(ReaderTableReporter::Placement& table) {
  for (const bench::PngCase& png : bench::DecodePngCases()) {
    std::vector<Decoder> decoders = {
        {"ours", [](const Bytes& f) { return DecodePng(f).Bits() != nullptr; }},
        {"libpng", [](const Bytes& f) { return DecodeWithLibpng(f) != nullptr; }},
        {"libspng", [](const Bytes& f) { return DecodeWithSpng(f) != nullptr; }},
    };
#ifdef TARVELIN_WUFFS_PEER
    decoders.push_back(
        {"wuffs", [](const Bytes& f) { return DecodeWithWuffs(kWuffsPeerPng, f) != nullptr; }});
#endif
    RegisterCase(table, "PNG reader", png.name,
                 std::make_shared<const Bytes>(EncodePng(png.layout)),
                 std::size_t{4} * png.layout.width * png.layout.height, 1, decoders);
  }

  const std::vector<std::uint32_t> kStandard32 = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
  const struct {
    const char* name;
    BmpLayout layout;
  } bmps[] = {
      {"24-bit 4096", {24}},
      {"32-bit 4096", {32}},
      {"32-bit V5 masks 4096", {32, false, 124, kStandard32}},
      {"16-bit 565 4096", {16, false, 40, {0xF800, 0x07E0, 0x001F}}},
      {"rle8 4096", {8, true}},
  };
  for (const auto& bmp : bmps) {
    std::vector<Decoder> decoders = {
        {"ours", [](const Bytes& f) { return DecodeBmp(f).Bits() != nullptr; }},
    };
#ifdef TARVELIN_WUFFS_PEER
    decoders.push_back(
        {"wuffs", [](const Bytes& f) { return DecodeWithWuffs(kWuffsPeerBmp, f) != nullptr; }});
#endif
    RegisterCase(table, "BMP reader", bmp.name,
                 std::make_shared<const Bytes>(EncodeBmp(bmp.layout)), std::size_t{4} * 4096 * 4096,
                 2, decoders);
  }
}

}  // namespace
}  // namespace tarvelin

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::vector<std::string> png_columns = {"ours", "libpng", "libspng"};
  std::vector<std::string> bmp_columns = {"ours"};
#ifdef TARVELIN_WUFFS_PEER
  png_columns.push_back("wuffs");
  bmp_columns.push_back("wuffs");
#endif
  png_columns.push_back("floor");
  bmp_columns.push_back("floor");
  tarvelin::ReaderTableReporter::Placement placement;
  tarvelin::RegisterAll(placement);
  const char* kUnits = ": milliseconds, median of the repetitions (± coefficient of variation)";
  // First every large buffer on fresh pages, as in a process that decodes once.
  tarvelin::ReaderTableReporter cold({{"PNG reader", png_columns}, {"BMP reader", bmp_columns}},
                                     placement, std::string("cold heap") + kUnits);
  benchmark::RunSpecifiedBenchmarks(&cold);
  // Then every buffer from the heap, which keeps what is freed: each decode finds
  // its memory already mapped, as in a process that has decoded before.
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, INT_MAX);
  tarvelin::ReaderTableReporter warm({{"PNG reader", png_columns}, {"BMP reader", bmp_columns}},
                                     placement, std::string("warm heap") + kUnits);
  benchmark::RunSpecifiedBenchmarks(&warm);
  benchmark::Shutdown();
  return 0;
}

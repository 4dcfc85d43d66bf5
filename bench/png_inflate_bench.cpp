// SPDX-License-Identifier: MIT
// The PNG reader's inflate by itself: each benchmark image's "IDAT" run inflated
// as the reader does, chunk by chunk with ISA-L, beside libdeflate on the joined
// stream, the fastest inflate there is in one call (the row's name gives the
// compressed-to-raw ratio). The reader takes ISA-L whatever the ratio:
// libdeflate takes some streams that zlib refuses.
#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <zlib.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench_images.h"
#include "files/png/fast/png_fast_inflate.h"
#include "files/png/png_chunk_reader.h"
#include "image/large_buffer.h"
#include "reader_table.h"

namespace tarvelin {
namespace {

using bench::Bytes;

// One PNG's compressed data in the two forms the engines take, filled by ReadStream. The pieces
// are views into the file's bytes, so those bytes must outlive this struct; joined owns a copy.
struct Stream {
  std::vector<std::span<const std::uint8_t>> pieces;  // the "IDAT" chunks' data
  Bytes joined;
  std::size_t raw_size = 0;
  // The whole file, so the ratio in the row's name also counts the signature, the chunk headers
  // and the chunks other than "IDAT".
  std::size_t file_size = 0;
};

Stream ReadStream(const Bytes& file) {
  Stream stream;
  stream.file_size = file.size();
  Bytes& joined = stream.joined;
  // Starts past the 8-byte signature. A chunk takes 12 bytes besides its data (length, type, CRC),
  // so a 13-byte "IHDR" at 8 puts the next chunk at 8 + 12 + 13 = 33.
  for (std::size_t at = 8; at + 12 <= file.size();) {
    const std::uint32_t length = ReadPngUint32(&file[at]);
    if (ReadPngUint32(&file[at + 4]) == kChunkIdat) {
      stream.pieces.emplace_back(&file[at + 8], length);
      joined.insert(joined.end(), &file[at + 8], &file[at + 8] + length);
    }
    at += 12 + std::size_t{length};
  }
  // The raw size, from zlib.
  z_stream z{};
  inflateInit(&z);
  std::vector<std::uint8_t> out(1 << 20);
  z.next_in = joined.data();
  z.avail_in = static_cast<uInt>(joined.size());
  int result = Z_OK;
  // Each round overwrites the same 1 MiB, as only the running total matters; the end of the stream
  // or an error ends the loop.
  while (result == Z_OK) {
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    result = inflate(&z, Z_NO_FLUSH);
  }
  stream.raw_size = z.total_out;
  inflateEnd(&z);
  return stream;
}

// The checksum is summed here, as libdeflate sums it; the reader sums it on the
// rows' thread.
bool InflateAsTheReader(const Stream& stream, std::uint8_t* out) {
  PngFastInflater inflater({out, stream.raw_size});
  for (const auto& piece : stream.pieces) inflater.Feed(piece);
  const std::optional<std::uint32_t> checksum = inflater.Finish();
  return checksum && *checksum == libdeflate_adler32(1, out, stream.raw_size);
}

bool InflateWithLibdeflate(const Stream& stream, std::uint8_t* out) {
  // Made on the first call and kept, so later iterations don't pay for allocating it.
  static libdeflate_decompressor* const decompressor = libdeflate_alloc_decompressor();
  // With a null length pointer, libdeflate succeeds only if the output fills raw_size exactly.
  return libdeflate_zlib_decompress(decompressor, stream.joined.data(), stream.joined.size(), out,
                                    stream.raw_size, nullptr) == LIBDEFLATE_SUCCESS;
}

void RegisterAll(ReaderTableReporter::Placement& table) {
  for (const bench::PngCase& png : bench::DecodePngCases()) {
    const auto file = std::make_shared<const Bytes>(EncodePng(png.layout));
    const auto stream = std::make_shared<const Stream>(ReadStream(*file));
    char row[64];
    std::snprintf(row, sizeof row, "%s (%.3f)", png.name,
                  static_cast<double>(stream->file_size) / static_cast<double>(stream->raw_size));
    const struct {
      const char* column;
      bool (*inflate)(const Stream&, std::uint8_t*);
    } engines[] = {{"ours", InflateAsTheReader}, {"libdeflate", InflateWithLibdeflate}};
    for (const auto& e : engines) {
      const std::string name = std::string("inflate | ") + row + " | " + e.column;
      // Holding file as well as stream keeps the bytes behind the pieces alive until the benchmark
      // runs, after RegisterAll has returned.
      benchmark::RegisterBenchmark(name.c_str(), [file, stream,
                                                  inflate = e.inflate](benchmark::State& state) {
        const std::unique_ptr<std::uint8_t[], FreeLargeBuffer> out(
            static_cast<std::uint8_t*>(AllocateLargeBuffer(stream->raw_size)));
        for (auto _ : state) {
          if (!inflate(*stream, out.get())) {
            state.SkipWithError("the stream did not inflate");
            return;
          }
        }
      })->Unit(benchmark::kMillisecond);
      // The key must equal the registered name, and the column one of those main lists, or the
      // time is not printed.
      table.push_back({name, {"inflate", row, e.column}});
    }
  }
}

}  // namespace
}  // namespace tarvelin

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  tarvelin::ReaderTableReporter::Placement placement;
  // Must come before the table is built, since its constructor reads the placement. No benchmark
  // here fills "floor", so that column and its ratio show "-".
  tarvelin::RegisterAll(placement);
  tarvelin::ReaderTableReporter table(
      {{"inflate", {"ours", "libdeflate", "floor"}}}, placement,
      "the PNG reader's inflate (compressed ÷ raw size): milliseconds, median of the repetitions "
      "(± coefficient of variation)");
  benchmark::RunSpecifiedBenchmarks(&table);
  benchmark::Shutdown();
  return 0;
}

// SPDX-License-Identifier: MIT
// Decoding item files: the PNG reader beside libpng and libspng on the same
// bytes, the BMP reader, and a plain copy of the decoded pixels as the floor.
#include <benchmark/benchmark.h>
#include <png.h>
#include <spng.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "files/bmp/bmp_reader.h"
#include "files/bmp/bmp_writer.h"
#include "files/png/png_reader.h"
#include "ratio_reporter.h"

namespace tarvelin {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Smooth gradients and waves with a little noise: compresses like drawn or
// photographed art, neither flat nor random.
class NaturalContent {
 public:
  std::uint8_t Sample(int x, int y, int channel) {
    const double wave = std::sin(x * (0.011 + 0.004 * channel)) * std::cos(y * 0.007);
    const double ramp = (x + y * (channel + 1)) % 1024 / 4.0;
    const int noise = static_cast<int>(random_() % 7) - 3;
    const int v = static_cast<int>(64 + ramp / 2 + 60 * wave) + noise;
    return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
  }

 private:
  std::mt19937 random_{7};
};

struct PngLayout {
  int width;
  int height;
  int colour_type;  // PNG_COLOR_TYPE_*
  int bit_depth;
  bool interlaced;
};

void AppendToBytes(png_structp png, png_bytep data, png_size_t size) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + size);
}

void FlushNothing(png_structp) {}

Bytes EncodePng(const PngLayout& layout) {
  const int channels = layout.colour_type == PNG_COLOR_TYPE_RGB_ALPHA ? 4
                       : layout.colour_type == PNG_COLOR_TYPE_RGB     ? 3
                                                                      : 1;
  const int sample_bytes = layout.bit_depth / 8;
  NaturalContent content;
  std::vector<Bytes> rows(layout.height, Bytes(layout.width * channels * sample_bytes));
  for (int y = 0; y < layout.height; ++y) {
    for (int x = 0; x < layout.width; ++x) {
      for (int c = 0; c < channels; ++c) {
        std::uint8_t v = content.Sample(x, y, c);
        if (layout.colour_type == PNG_COLOR_TYPE_PALETTE)
          v = static_cast<std::uint8_t>((v & 0xF8) | (x / 64 + y / 64) % 8);
        if (c == 3) v = static_cast<std::uint8_t>(v > 200 || v < 40 ? 255 : v);  // mostly opaque
        for (int b = 0; b < sample_bytes; ++b) rows[y][(x * channels + c) * sample_bytes + b] = v;
      }
    }
  }
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, AppendToBytes, FlushNothing);
  png_set_IHDR(png, info, layout.width, layout.height, layout.bit_depth, layout.colour_type,
               layout.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (layout.colour_type == PNG_COLOR_TYPE_PALETTE) {
    png_color palette[256];
    for (int i = 0; i < 256; ++i) {
      palette[i] = {static_cast<png_byte>(i), static_cast<png_byte>(255 - i),
                    static_cast<png_byte>(i * 3)};
    }
    png_set_PLTE(png, info, palette, 256);
  }
  png_write_info(png, info);
  std::vector<png_bytep> pointers;
  for (Bytes& row : rows) pointers.push_back(row.data());
  png_write_image(png, pointers.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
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
Bytes DecodeWithLibpng(const Bytes& file) {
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
  Bytes pixels(row_bytes * height);
  std::vector<png_bytep> pointers(height);
  for (png_uint_32 y = 0; y < height; ++y) pointers[y] = pixels.data() + y * row_bytes;
  png_read_image(png, pointers.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return pixels;
}

Bytes DecodeWithSpng(const Bytes& file) {
  spng_ctx* ctx = spng_ctx_new(0);
  spng_set_png_buffer(ctx, file.data(), file.size());
  std::size_t size = 0;
  spng_decoded_image_size(ctx, SPNG_FMT_RGBA8, &size);
  Bytes pixels(size);
  spng_decode_image(ctx, pixels.data(), size, SPNG_FMT_RGBA8, 0);
  spng_ctx_free(ctx);
  return pixels;
}

// The BMP kinds item art comes in, of the same content.
Bytes EncodeBmp(int width, int height, int bits, bool rle) {
  NaturalContent content;
  const int row_bytes = bits == 24 ? (width * 3 + 3) / 4 * 4 : (width + 3) / 4 * 4;
  Bytes pixels;
  for (int y = 0; y < height; ++y) {
    Bytes row(row_bytes, 0);
    for (int x = 0; x < width; ++x) {
      if (bits == 24) {
        for (int c = 0; c < 3; ++c) row[x * 3 + c] = content.Sample(x, y, c);
      } else {
        row[x] = static_cast<std::uint8_t>(content.Sample(x, y, 0) / 16 * 16);
      }
    }
    if (!rle) {
      pixels.insert(pixels.end(), row.begin(), row.end());
      continue;
    }
    for (int x = 0; x < width;) {
      int run = 1;
      while (x + run < width && run < 255 && row[x + run] == row[x]) ++run;
      pixels.insert(pixels.end(), {static_cast<std::uint8_t>(run), row[x]});
      x += run;
    }
    pixels.insert(pixels.end(), {0, 0});
  }
  if (rle) pixels.insert(pixels.end(), {0, 1});
  const int palette_bytes = bits == 8 ? 1024 : 0;
  const std::uint32_t offset = 54 + palette_bytes;
  Bytes file(offset);
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  file[0] = 'B';
  file[1] = 'M';
  put32(2, static_cast<std::uint32_t>(offset + pixels.size()));
  put32(10, offset);
  put32(14, 40);
  put32(18, width);
  put32(22, height);
  file[26] = 1;
  file[28] = static_cast<std::uint8_t>(bits);
  put32(30, rle ? 1 : 0);
  put32(34, static_cast<std::uint32_t>(pixels.size()));
  for (int i = 0; i < palette_bytes / 4; ++i) put32(54 + 4 * i, 0x010101u * i);
  file.insert(file.end(), pixels.begin(), pixels.end());
  return file;
}

Bytes EncodeBmp32Of(int width, int height) {
  NaturalContent content;
  TBitmap32 bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bitmap.SetPixel(
          x, y,
          Color32(content.Sample(x, y, 0), content.Sample(x, y, 1), content.Sample(x, y, 2), 255));
    }
  }
  return EncodeBmp32(bitmap);
}

// The floor: what it costs just to produce the output bytes.
void CopyOutput(benchmark::State& state, std::size_t size) {
  const Bytes source(size, 1);
  for (auto _ : state) {
    std::unique_ptr<std::uint8_t[]> copy(new std::uint8_t[size]);
    std::memcpy(copy.get(), source.data(), size);
    benchmark::DoNotOptimize(copy.get());
  }
}

std::vector<std::pair<std::string, std::string>> RegisterAll() {
  std::vector<std::pair<std::string, std::string>> ratios;
  const struct {
    const char* name;
    PngLayout layout;
  } pngs[] = {
      {"png rgba 4096", {4096, 4096, PNG_COLOR_TYPE_RGB_ALPHA, 8, false}},
      {"png rgb 4096", {4096, 4096, PNG_COLOR_TYPE_RGB, 8, false}},
      {"png palette 4096", {4096, 4096, PNG_COLOR_TYPE_PALETTE, 8, false}},
      {"png rgba interlaced 2048", {2048, 2048, PNG_COLOR_TYPE_RGB_ALPHA, 8, true}},
      {"png rgba 16-bit 2048", {2048, 2048, PNG_COLOR_TYPE_RGB_ALPHA, 16, false}},
      {"png rgba item 260x237", {260, 237, PNG_COLOR_TYPE_RGB_ALPHA, 8, false}},
  };
  for (const auto& png : pngs) {
    const auto file = std::make_shared<Bytes>(EncodePng(png.layout));
    const std::string name = png.name;
    benchmark::RegisterBenchmark((name + ": ours").c_str(), [file](benchmark::State& state) {
      for (auto _ : state) benchmark::DoNotOptimize(DecodePng(*file).Bits());
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((name + ": libpng").c_str(), [file](benchmark::State& state) {
      for (auto _ : state) benchmark::DoNotOptimize(DecodeWithLibpng(*file).data());
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((name + ": libspng").c_str(), [file](benchmark::State& state) {
      for (auto _ : state) benchmark::DoNotOptimize(DecodeWithSpng(*file).data());
    })->Unit(benchmark::kMillisecond);
    const std::size_t output = std::size_t{4} * png.layout.width * png.layout.height;
    benchmark::RegisterBenchmark((name + ": copy").c_str(), [output](benchmark::State& state) {
      CopyOutput(state, output);
    })->Unit(benchmark::kMillisecond);
    ratios.push_back({name + ": ours", name + ": libpng"});
    ratios.push_back({name + ": ours", name + ": libspng"});
    ratios.push_back({name + ": ours", name + ": copy"});
  }

  const struct {
    const char* name;
    Bytes file;
  } bmps[] = {
      {"bmp 24-bit 4096", EncodeBmp(4096, 4096, 24, false)},
      {"bmp 32-bit 4096", EncodeBmp32Of(4096, 4096)},
      {"bmp rle8 4096", EncodeBmp(4096, 4096, 8, true)},
  };
  for (const auto& bmp : bmps) {
    const auto file = std::make_shared<Bytes>(bmp.file);
    const std::string name = bmp.name;
    benchmark::RegisterBenchmark((name + ": ours").c_str(), [file](benchmark::State& state) {
      for (auto _ : state) benchmark::DoNotOptimize(DecodeBmp(*file).Bits());
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((name + ": copy").c_str(), [](benchmark::State& state) {
      CopyOutput(state, std::size_t{4} * 4096 * 4096);
    })->Unit(benchmark::kMillisecond);
    ratios.push_back({name + ": ours", name + ": copy"});
  }
  return ratios;
}

}  // namespace
}  // namespace tarvelin

int main(int argc, char** argv) {
  return tarvelin::RunWithRatios(argc, argv, tarvelin::RegisterAll());
}

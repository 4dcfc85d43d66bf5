// SPDX-License-Identifier: MIT
#include "files/bmp/bmp_rle8_runs.h"

#include <algorithm>

#include "image/pixel_stores.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TARVELIN_RLE8_AVX2 1
#endif

namespace tarvelin {

namespace {

// Each way's Fill sets the first max(count, kRunRoom) pixels at target to c:
// kRunRoom whatever count, then sixteen at a time up to count, the last
// sixteen ending at count. Most runs are short, and whether a run is longer
// than sixteen or so is a branch no processor predicts well on art: stores
// that need no branch cost less than the branch missed.
constexpr int kRunRoom = 32;

struct Sse2Stores {
  static void Fill(TColor32* target, int count, TColor32 c) {
    const __m128i four = _mm_set1_epi32(static_cast<int>(c));
    for (int i = 0; i < kRunRoom; i += 4) OrdinaryStores::Four(target + i, four);
    if (count <= kRunRoom) return;
    for (int x = kRunRoom; x < count - 16; x += 16) Sixteen(target + x, four);
    Sixteen(target + count - 16, four);
  }
  static void Sixteen(TColor32* target, __m128i four) {
    for (int i = 0; i < 16; i += 4) OrdinaryStores::Four(target + i, four);
  }
  static void Stream(const TColor32* from, TColor32* target) {
    StreamBufferedPixels(from, 16, target);
  }
};

#if TARVELIN_RLE8_AVX2
struct Avx2Stores {
  __attribute__((target("avx2"))) static void Fill(TColor32* target, int count, TColor32 c) {
    const __m256i eight = _mm256_set1_epi32(static_cast<int>(c));
    for (int i = 0; i < kRunRoom; i += 8) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + i), eight);
    }
    if (count <= kRunRoom) return;
    for (int x = kRunRoom; x < count - 16; x += 16) Sixteen(target + x, eight);
    Sixteen(target + count - 16, eight);
  }
  __attribute__((target("avx2"))) static void Sixteen(TColor32* target, __m256i eight) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(target), eight);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + 8), eight);
  }
  __attribute__((target("avx2"))) static void Stream(const TColor32* from, TColor32* target) {
    if (reinterpret_cast<std::uintptr_t>(target) % 32 != 0) {
      StreamBufferedPixels(from, 16, target);
      return;
    }
    for (int x = 0; x < 16; x += 8) {
      _mm256_stream_si256(reinterpret_cast<__m256i*>(target + x),
                          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + x)));
    }
  }
};
#endif

template <typename Stores>
[[gnu::always_inline]] inline std::size_t PutRuns(std::span<const std::uint8_t> codes,
                                                  const BmpPalette& palette, Rle8Row& row) {
  TColor32* const line = row.line;
  const std::int64_t width = row.width;
  const TColor32* const stream_from = row.stream_from;
  TColor32* const stream_target = row.stream_target;
  std::int64_t x = row.x;
  std::int64_t streamed = row.streamed;
  // The last place from which sixteen pixels stream: one test a run.
  const std::int64_t last_stream = stream_target != nullptr ? width - 16 : -1;
  std::size_t at = 0;
  for (; at + 2 <= codes.size(); at += 2) {
    const int count = codes[at];
    if (count == 0 || x + count > width) break;
    const TColor32 colour = palette[codes[at + 1]];
    if (x + kRunRoom <= width) {
      Stores::Fill(line + x, count, colour);
    } else {
      // The row's last few runs, with no room to store past them.
      std::fill_n(line + x, count, colour);
    }
    x += count;
    if (streamed <= last_stream) {
      Stores::Stream(stream_from + streamed, stream_target + streamed);
      streamed += 16;
    }
  }
  row.x = x;
  row.streamed = streamed;
  return at;
}

std::size_t PutRunsSse2(std::span<const std::uint8_t> codes, const BmpPalette& palette,
                        Rle8Row& row) {
  return PutRuns<Sse2Stores>(codes, palette, row);
}

#if TARVELIN_RLE8_AVX2
__attribute__((target("avx2"))) std::size_t PutRunsAvx2(std::span<const std::uint8_t> codes,
                                                        const BmpPalette& palette, Rle8Row& row) {
  return PutRuns<Avx2Stores>(codes, palette, row);
}
#endif

}  // namespace

void StreamBufferedPixels(const TColor32* from, std::int64_t count, TColor32* target) {
  // Not fetched ahead: the buffer is in the cache, and what follows it is not the image's.
  ForEachStore<StreamingStores, 0>(
      target, static_cast<int>(count), nullptr,
      [&](int x) { StreamingStores::One(target + x, from[x]); },
      [&](int x) {
        StreamingStores::Four(target + x,
                              _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x)));
      });
}

std::vector<Rle8Stores> Rle8StoresHere() {
  std::vector<Rle8Stores> ways = {Rle8Stores::kSse2};
#if TARVELIN_RLE8_AVX2
  static const bool has_avx2 = __builtin_cpu_supports("avx2");
  if (has_avx2) ways.push_back(Rle8Stores::kAvx2);
#endif
  return ways;
}

std::size_t PutRle8Runs(std::span<const std::uint8_t> codes, const BmpPalette& palette,
                        Rle8Row& row, Rle8Stores stores) {
#if TARVELIN_RLE8_AVX2
  if (stores == Rle8Stores::kAvx2) return PutRunsAvx2(codes, palette, row);
#endif
  return PutRunsSse2(codes, palette, row);
}

std::size_t PutRle8Runs(std::span<const std::uint8_t> codes, const BmpPalette& palette,
                        Rle8Row& row) {
  static const Rle8Stores fastest = Rle8StoresHere().back();
  return PutRle8Runs(codes, palette, row, fastest);
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "files/bmp/bmp_bgr24.h"

#include <algorithm>

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#define TARVELIN_BGR24_SSSE3 1
#endif

namespace tarvelin {

namespace {

TColor32 Bgr24At(const std::uint8_t* pixel) {
  return MakeOpaque(pixel[0] | (TColor32{pixel[1]} << 8) | (TColor32{pixel[2]} << 16));
}

template <typename Stores>
void ConvertScalar(const std::uint8_t* source, int count, TColor32* target) {
  for (int x = 0; x < count; ++x) Stores::One(target + x, Bgr24At(source + 3 * x));
}

#if TARVELIN_BGR24_SSSE3
// The lambdas take this region's target too, so that they inline into the loop.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("ssse3"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("ssse3")
#endif
// Four pixels from each 16 bytes loaded, of which the last four belong to the
// next pixels.
template <typename Stores>
void ConvertSsse3(const std::uint8_t* source, int count, TColor32* target) {
  const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(kOpaqueBlack));
  // A load at one of the last two pixels would read past the row's: they go one by one.
  const int wide = std::max(count - 2, 0);
  ForEachStore<Stores, 3>(
      target, wide, source,
      [&](int x) { Stores::One(target + x, Bgr24At(source + std::size_t{3} * x)); },
      [&](int x) {
        const __m128i bytes =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + std::size_t{3} * x));
        Stores::Four(target + x, _mm_or_si128(_mm_shuffle_epi8(bytes, spread), alpha));
      });
  ConvertScalar<Stores>(source + std::size_t{3} * wide, count - wide, target + wide);
}
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

bool HasSsse3() {
  static const bool has = __builtin_cpu_supports("ssse3");
  return has;
}
#endif

}  // namespace

template <typename Stores>
void ConvertBgr24Row(const std::uint8_t* source, int count, TColor32* target) {
#if TARVELIN_BGR24_SSSE3
  if (HasSsse3()) {
    ConvertSsse3<Stores>(source, count, target);
    return;
  }
#endif
  ConvertScalar<Stores>(source, count, target);
}

template void ConvertBgr24Row<OrdinaryStores>(const std::uint8_t*, int, TColor32*);
template void ConvertBgr24Row<StreamingStores>(const std::uint8_t*, int, TColor32*);

}  // namespace tarvelin

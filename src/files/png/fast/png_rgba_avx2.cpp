// SPDX-License-Identifier: MIT
#include "files/png/fast/png_rgba_avx2.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TARVELIN_RGBA_AVX2 1
#endif

namespace tarvelin {

#if TARVELIN_RGBA_AVX2
namespace {

// Bytes r, g, b, a of each pixel to b, g, r and 255: one shuffle within each
// 128-bit half, then the alpha byte set.
__attribute__((target("avx2"))) __m256i ToOpaqueColours(__m256i pixels) {
  const __m256i order = _mm256_setr_epi8(2, 1, 0, -1, 6, 5, 4, -1, 10, 9, 8, -1, 14, 13, 12, -1, 2,
                                         1, 0, -1, 6, 5, 4, -1, 10, 9, 8, -1, 14, 13, 12, -1);
  return _mm256_or_si256(_mm256_shuffle_epi8(pixels, order),
                         _mm256_set1_epi32(static_cast<int>(kOpaqueBlack)));
}

// Samples mixed with white by the alphas beside them in 16-bit lanes, as (255 *
// (255 - a) + c * a + 127) / 255: the numerator is 65152 - a * (255 - c), below
// 65535, where x / 255 is (x + 1 + (x >> 8)) >> 8 exactly.
__attribute__((target("avx2"))) __m256i Mix(__m256i samples, __m256i alphas) {
  const __m256i numerator = _mm256_sub_epi16(
      _mm256_set1_epi16(static_cast<short>(65152)),
      _mm256_mullo_epi16(alphas, _mm256_sub_epi16(_mm256_set1_epi16(255), samples)));
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(numerator, _mm256_set1_epi16(1)),
                                            _mm256_srli_epi16(numerator, 8)),
                           8);
}

// Every pixel's r, g and b mixed with white by its a: red and blue in the even
// bytes' 16-bit lanes, green in the odd ones', each beside its pixel's alpha.
__attribute__((target("avx2"))) __m256i MixedWithWhite(__m256i pixels) {
  const __m256i spread_alpha =
      _mm256_setr_epi8(3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1, 3, -1, 3, -1, 7,
                       -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1);
  const __m256i alphas = _mm256_shuffle_epi8(pixels, spread_alpha);
  const __m256i red_blue = Mix(_mm256_and_si256(pixels, _mm256_set1_epi16(0xFF)), alphas);
  const __m256i green = Mix(_mm256_srli_epi16(pixels, 8), alphas);  // the alpha lane is dropped
  return ToOpaqueColours(_mm256_or_si256(red_blue, _mm256_slli_epi16(green, 8)));
}

// Whether the top byte of every lane of v equals that of value.
__attribute__((target("avx2"))) bool AlphasAre(__m256i v, __m256i value) {
  return (static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, value))) & 0x88888888u) ==
         0x88888888u;
}

__attribute__((target("avx2"))) int Convert(const std::uint8_t* row, int count, TColor32* out) {
  const auto* source = reinterpret_cast<const __m256i*>(row);
  auto* target = reinterpret_cast<__m256i*>(out);
  const __m256i ones = _mm256_set1_epi32(-1);
  const __m256i zero = _mm256_setzero_si256();
  int done = 0;
  for (; done + 32 <= count; done += 32, source += 4, target += 4) {
    const __m256i p[4] = {_mm256_loadu_si256(source), _mm256_loadu_si256(source + 1),
                          _mm256_loadu_si256(source + 2), _mm256_loadu_si256(source + 3)};
    if (AlphasAre(_mm256_and_si256(_mm256_and_si256(p[0], p[1]), _mm256_and_si256(p[2], p[3])),
                  ones)) {
      for (int k = 0; k < 4; ++k) _mm256_storeu_si256(target + k, ToOpaqueColours(p[k]));
    } else if (AlphasAre(_mm256_or_si256(_mm256_or_si256(p[0], p[1]), _mm256_or_si256(p[2], p[3])),
                         zero)) {
      for (int k = 0; k < 4; ++k) _mm256_storeu_si256(target + k, ones);  // over white: white
    } else {
      for (int k = 0; k < 4; ++k) _mm256_storeu_si256(target + k, MixedWithWhite(p[k]));
    }
  }
  return done;
}

}  // namespace
#endif

int ConvertRgbaOverWhiteAvx2(const std::uint8_t* row, int count, TColor32* out) {
#if TARVELIN_RGBA_AVX2
  static const bool has_avx2 = __builtin_cpu_supports("avx2");
  if (has_avx2) return Convert(row, count, out);
#endif
  return 0;
}

}  // namespace tarvelin

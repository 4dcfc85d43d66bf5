// SPDX-License-Identifier: MIT
#include "files/bmp/bmp_bgr24.h"

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#define TARVELIN_BGR24_SSSE3 1
#endif

namespace tarvelin {

namespace {

void ConvertScalar(const std::uint8_t* source, int count, TColor32* target) {
  for (int x = 0; x < count; ++x, source += 3) {
    target[x] = MakeOpaque(source[0] | (TColor32{source[1]} << 8) | (TColor32{source[2]} << 16));
  }
}

#if TARVELIN_BGR24_SSSE3
// Four pixels from each 16 bytes loaded, of which the last four belong to the
// next pixels: the loop stops while 16 bytes are still the row's.
__attribute__((target("ssse3"))) void ConvertSsse3(const std::uint8_t* source, int count,
                                                   TColor32* target) {
  const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(kOpaqueBlack));
  int x = 0;
  for (; 3 * x + 16 <= 3 * count; x += 4) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + 3 * x));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target + x),
                     _mm_or_si128(_mm_shuffle_epi8(bytes, spread), alpha));
  }
  ConvertScalar(source + 3 * x, count - x, target + x);
}

bool HasSsse3() {
  static const bool has = __builtin_cpu_supports("ssse3");
  return has;
}
#endif

}  // namespace

void ConvertBgr24Row(const std::uint8_t* source, int count, TColor32* target) {
#if TARVELIN_BGR24_SSSE3
  if (HasSsse3()) {
    ConvertSsse3(source, count, target);
    return;
  }
#endif
  ConvertScalar(source, count, target);
}

}  // namespace tarvelin

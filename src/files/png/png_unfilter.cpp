// SPDX-License-Identifier: MIT
#include "files/png/png_unfilter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "files/reader_messages.h"

namespace tarvelin {

namespace {

enum Filter : std::uint8_t { kNone = 0, kSub = 1, kUp = 2, kAverage = 3, kPaeth = 4 };

std::uint8_t PaethPredictor(int a, int b, int c) {
  const int pa = std::abs(b - c);
  const int pb = std::abs(a - c);
  const int pc = std::abs(a + b - 2 * c);
  if (pa <= pb && pa <= pc) return static_cast<std::uint8_t>(a);
  return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

void UnfilterSub(std::uint8_t* row, std::size_t size, std::size_t stride) {
  for (std::size_t i = stride; i < size; ++i)
    row[i] = static_cast<std::uint8_t>(row[i] + row[i - stride]);
}

void UnfilterUp(std::uint8_t* row, const std::uint8_t* previous, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) row[i] = static_cast<std::uint8_t>(row[i] + previous[i]);
}

// Without a row above, the byte above counts as 0.
void UnfilterAverageFirst(std::uint8_t* row, std::size_t size, std::size_t stride) {
  for (std::size_t i = stride; i < size; ++i) {
    row[i] = static_cast<std::uint8_t>(row[i] + (row[i - stride] >> 1));
  }
}

void UnfilterAverage(std::uint8_t* row, const std::uint8_t* previous, std::size_t size,
                     std::size_t stride) {
  const std::size_t head = std::min(stride, size);
  for (std::size_t i = 0; i < head; ++i)
    row[i] = static_cast<std::uint8_t>(row[i] + (previous[i] >> 1));
  for (std::size_t i = stride; i < size; ++i) {
    row[i] = static_cast<std::uint8_t>(row[i] + ((row[i - stride] + previous[i]) >> 1));
  }
}

void UnfilterPaeth(std::uint8_t* row, const std::uint8_t* previous, std::size_t size,
                   std::size_t stride) {
  const std::size_t head = std::min(stride, size);
  for (std::size_t i = 0; i < head; ++i) row[i] = static_cast<std::uint8_t>(row[i] + previous[i]);
  for (std::size_t i = stride; i < size; ++i) {
    row[i] = static_cast<std::uint8_t>(
        row[i] + PaethPredictor(row[i - stride], previous[i], previous[i - stride]));
  }
}

#if defined(__SSE2__)
// Pixels of three to eight bytes (8- and 16-bit RGB and RGBA, the common large
// images) are unfiltered a pixel at a time in vector lanes: every byte of a pixel
// depends on the pixel to its left, so that is as wide as the work goes.

// Loads go through a register: a copy of the bytes through memory would stall
// every pixel on store forwarding. Each loads a pixel into the low lanes.
struct LoadFour {
  __m128i operator()(const std::uint8_t* p) const {
    std::int32_t v;
    std::memcpy(&v, p, 4);
    return _mm_cvtsi32_si128(v);
  }
};

struct LoadThree {
  __m128i operator()(const std::uint8_t* p) const {
    return _mm_cvtsi32_si128(p[0] | p[1] << 8 | p[2] << 16);
  }
};

struct LoadEight {
  __m128i operator()(const std::uint8_t* p) const {
    std::int64_t v;
    std::memcpy(&v, p, 8);
    return _mm_cvtsi64_si128(v);
  }
};

struct LoadSix {
  __m128i operator()(const std::uint8_t* p) const {
    std::uint32_t low;
    std::uint16_t high;
    std::memcpy(&low, p, 4);
    std::memcpy(&high, p + 4, 2);
    return _mm_cvtsi64_si128(static_cast<std::int64_t>(low | std::uint64_t{high} << 32));
  }
};

template <int kStride>
void StorePixel(std::uint8_t* p, __m128i pixel) {
  if constexpr (kStride <= 4) {
    const std::int32_t v = _mm_cvtsi128_si32(pixel);
    if constexpr (kStride == 4) {
      std::memcpy(p, &v, 4);
    } else {
      const std::uint16_t low = static_cast<std::uint16_t>(v);
      std::memcpy(p, &low, 2);
      p[2] = static_cast<std::uint8_t>(v >> 16);
    }
  } else {
    const std::int64_t v = _mm_cvtsi128_si64(pixel);
    std::memcpy(p, &v, kStride);
  }
}

// Calls step(i, load) for each whole pixel of a row of size bytes, i its first
// byte, with a load for it. Three- and six-byte pixels take four- and eight-byte
// loads too, whose extra bytes land in lanes of their own and go nowhere, but for
// the last pixel, whose extra bytes may lie past the row: put together piece by
// piece, a pixel costs twice the steps.
template <int kStride, typename Step>
void ForEachPixel(std::size_t size, Step step) {
  using WideLoad = std::conditional_t<(kStride <= 4), LoadFour, LoadEight>;
  constexpr std::size_t kLoadSize = kStride <= 4 ? 4 : 8;
  std::size_t i = 0;
  for (; i + kLoadSize <= size; i += kStride) step(i, WideLoad{});
  if constexpr (kStride == 3) {
    if (i + 3 <= size) step(i, LoadThree{});
  } else if constexpr (kStride == 6) {
    if (i + 6 <= size) step(i, LoadSix{});
  }
}

template <int kStride>
void UnfilterSubPixels(std::uint8_t* row, std::size_t size) {
  __m128i left = _mm_setzero_si128();
  ForEachPixel<kStride>(size, [&](std::size_t i, auto load) {
    left = _mm_add_epi8(load(row + i), left);
    StorePixel<kStride>(row + i, left);
  });
}

// _mm_avg_epu8 rounds up, the filter's mean rounds down: the mean of two bytes
// is the complement of the rounded-up mean of their complements. Keeping the
// pixel to the left complemented, ~(x + ~avg(~a, ~b)) = avg(~a, ~b) - x, leaves
// two steps from one pixel to the next.
template <int kStride>
void UnfilterAveragePixels(std::uint8_t* row, const std::uint8_t* previous, std::size_t size) {
  const __m128i ones = _mm_set1_epi8(-1);
  __m128i not_left = ones;
  ForEachPixel<kStride>(size, [&](std::size_t i, auto load) {
    const __m128i not_above = _mm_xor_si128(load(previous + i), ones);
    not_left = _mm_sub_epi8(_mm_avg_epu8(not_left, not_above), load(row + i));
    StorePixel<kStride>(row + i, _mm_xor_si128(not_left, ones));
  });
}

__m128i Abs16(__m128i v) { return _mm_max_epi16(v, _mm_sub_epi16(_mm_setzero_si128(), v)); }

__m128i Select(__m128i mask, __m128i if_set, __m128i otherwise) {
  return _mm_or_si128(_mm_and_si128(mask, if_set), _mm_andnot_si128(mask, otherwise));
}

template <int kStride>
void UnfilterPaethPixels(std::uint8_t* row, const std::uint8_t* previous, std::size_t size) {
  const __m128i zero = _mm_setzero_si128();
  __m128i left = zero;        // a, widened to 16 bits
  __m128i upper_left = zero;  // c
  ForEachPixel<kStride>(size, [&](std::size_t i, auto load) {
    const __m128i above = _mm_unpacklo_epi8(load(previous + i), zero);  // b
    const __m128i pa_signed = _mm_sub_epi16(above, upper_left);
    const __m128i pb_signed = _mm_sub_epi16(left, upper_left);
    const __m128i pa = Abs16(pa_signed);
    const __m128i pb = Abs16(pb_signed);
    const __m128i pc = Abs16(_mm_add_epi16(pa_signed, pb_signed));
    const __m128i smallest = _mm_min_epi16(pc, _mm_min_epi16(pa, pb));
    const __m128i predictor = Select(_mm_cmpeq_epi16(pa, smallest), left,
                                     Select(_mm_cmpeq_epi16(pb, smallest), above, upper_left));
    const __m128i sum = _mm_add_epi8(load(row + i), _mm_packus_epi16(predictor, predictor));
    StorePixel<kStride>(row + i, sum);
    left = _mm_unpacklo_epi8(sum, zero);
    upper_left = above;
  });
}

template <int kStride>
bool UnfilterPixelsOf(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* previous,
                      std::size_t size) {
  switch (filter) {
    case kSub:
      UnfilterSubPixels<kStride>(row, size);
      return true;
    case kAverage:
      if (previous == nullptr) return false;
      UnfilterAveragePixels<kStride>(row, previous, size);
      return true;
    case kPaeth:
      if (previous == nullptr) return false;
      UnfilterPaethPixels<kStride>(row, previous, size);
      return true;
    default:
      return false;
  }
}

// Returns whether the row was done here.
bool UnfilterPixels(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* previous,
                    std::size_t size, std::size_t stride) {
  switch (stride) {
    case 3:
      return UnfilterPixelsOf<3>(filter, row, previous, size);
    case 4:
      return UnfilterPixelsOf<4>(filter, row, previous, size);
    case 6:
      return UnfilterPixelsOf<6>(filter, row, previous, size);
    case 8:
      return UnfilterPixelsOf<8>(filter, row, previous, size);
    default:
      return false;
  }
}
#else
bool UnfilterPixels(std::uint8_t, std::uint8_t*, const std::uint8_t*, std::size_t, std::size_t) {
  return false;
}
#endif

}  // namespace

void UnfilterRow(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* previous,
                 std::size_t size, std::size_t stride) {
  if (UnfilterPixels(filter, row, previous, size, stride)) return;
  switch (filter) {
    case kNone:
      return;
    case kSub:
      return UnfilterSub(row, size, stride);
    case kUp:
      if (previous != nullptr) UnfilterUp(row, previous, size);
      return;
    case kAverage:
      if (previous == nullptr) return UnfilterAverageFirst(row, size, stride);
      return UnfilterAverage(row, previous, size, stride);
    case kPaeth:
      // With the row above all 0 the predictor is always the byte to the left.
      if (previous == nullptr) return UnfilterSub(row, size, stride);
      return UnfilterPaeth(row, previous, size, stride);
    default:
      throw PngUnsupportedError("invalid filter type " + std::to_string(filter));
  }
}

}  // namespace tarvelin

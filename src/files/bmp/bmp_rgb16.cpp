// SPDX-License-Identifier: MIT
#include "files/bmp/bmp_rgb16.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TARVELIN_RGB16_AVX2 1
#endif

namespace tarvelin {

namespace {

// A channel of bits bits widened to 8 by repeating its top bits below it.
template <int kBits>
std::uint32_t Widen(std::uint32_t channel) {
  // Holds for kBits from 4 to 8, as outside that range a shift count turns negative, and channel
  // must have no bits above kBits. Five bits: 16 gives 128 | 4 = 132, and 31 gives 248 | 7 = 255,
  // so full intensity stays full.
  return (channel << (8 - kBits)) | (channel >> (2 * kBits - 8));
}

// The same widening in each 16-bit lane. The result stays within the lane's low byte, which leaves
// the high byte free for a second channel.
template <int kBits>
__m128i Widen(__m128i channel) {
  return _mm_or_si128(_mm_slli_epi16(channel, 8 - kBits), _mm_srli_epi16(channel, 2 * kBits - 8));
}

// One pixel, the pixels of a row's ends.
template <typename Stores, int kGreenBits>
void ConvertOne(const std::uint8_t* source, int x, TColor32* target) {
  // Red starts at bit 10 for 5-5-5 and at bit 11 for 5-6-5. Masking with 0x1F after the shift also
  // drops the unused top bit of 5-5-5.
  constexpr int kRedShift = 5 + kGreenBits;
  constexpr std::uint32_t kGreenMask = (1u << kGreenBits) - 1;
  // Put together from single bytes, low byte first, so source needs no alignment. The index is
  // std::size_t so that doubling x cannot overflow an int.
  const std::uint32_t v =
      source[std::size_t{2} * x] | (std::uint32_t{source[std::size_t{2} * x + 1]} << 8);
  // For 5-6-5, 0xF800 has red 31 and no green or blue, giving 0xFFFF0000.
  Stores::One(target + x, kOpaqueBlack | (Widen<5>((v >> kRedShift) & 0x1F) << 16) |
                              (Widen<kGreenBits>((v >> 5) & kGreenMask) << 8) | Widen<5>(v & 0x1F));
}

// The single pixels and the steps of eight must give the same colours, since one row can mix both.
template <typename Stores, int kGreenBits>
void ConvertSse2(const std::uint8_t* source, int count, TColor32* target) {
  constexpr int kRedShift = 5 + kGreenBits;
  constexpr std::uint32_t kGreenMask = (1u << kGreenBits) - 1;
  const __m128i five_bits = _mm_set1_epi16(0x1F);
  const __m128i green_mask = _mm_set1_epi16(kGreenMask);
  // Sits in the high byte of the lanes whose low byte is red, making each pixel opaque.
  const __m128i alpha = _mm_set1_epi16(static_cast<short>(0xFF00));
  ForEachStore<Stores, 2, 8>(
      target, count, source, [&](int x) { ConvertOne<Stores, kGreenBits>(source, x, target); },
      [&](int x) {
        // Eight values in 16-bit lanes; each becomes blue and green in one lane
        // and red and alpha in another, then the lanes interleave.
        const __m128i v =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + std::size_t{2} * x));
        const __m128i blue = Widen<5>(_mm_and_si128(v, five_bits));
        const __m128i green = Widen<kGreenBits>(_mm_and_si128(_mm_srli_epi16(v, 5), green_mask));
        const __m128i red = Widen<5>(_mm_and_si128(_mm_srli_epi16(v, kRedShift), five_bits));
        const __m128i blue_green = _mm_or_si128(blue, _mm_slli_epi16(green, 8));
        const __m128i red_alpha = _mm_or_si128(red, alpha);
        // The blue and green lane goes first, so it becomes the low half of each 32-bit colour.
        // The low unpack yields pixels 0-3, the high one 4-7.
        Stores::Four(target + x, _mm_unpacklo_epi16(blue_green, red_alpha));
        Stores::Four(target + x + 4, _mm_unpackhi_epi16(blue_green, red_alpha));
      });
}

#if TARVELIN_RGB16_AVX2
// Lets single functions use AVX2 while the rest of the file keeps the build's own instruction set.
// Such functions may run only once the processor is known to support it.
#define TARVELIN_AVX2 __attribute__((target("avx2")))

template <int kBits>
TARVELIN_AVX2 __m256i Widen(__m256i channel) {
  return _mm256_or_si256(_mm256_slli_epi16(channel, 8 - kBits),
                         _mm256_srli_epi16(channel, 2 * kBits - 8));
}

// ConvertSse2's step for sixteen values at a time: the interleaved lanes hold
// pixels 0-3 and 8-11 (low) and 4-7 and 12-15 (high), stored four at a time.
// A function object, not a lambda, as only a function takes a target.
template <typename Stores, int kGreenBits>
struct SixteenPixels {
  const std::uint8_t* source;
  TColor32* target;

  TARVELIN_AVX2 void operator()(int x) const {
    constexpr int kRedShift = 5 + kGreenBits;
    const __m256i five_bits = _mm256_set1_epi16(0x1F);
    const __m256i v =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + std::size_t{2} * x));
    const __m256i blue = Widen<5>(_mm256_and_si256(v, five_bits));
    const __m256i green = Widen<kGreenBits>(
        _mm256_and_si256(_mm256_srli_epi16(v, 5), _mm256_set1_epi16((1 << kGreenBits) - 1)));
    const __m256i red = Widen<5>(_mm256_and_si256(_mm256_srli_epi16(v, kRedShift), five_bits));
    const __m256i blue_green = _mm256_or_si256(blue, _mm256_slli_epi16(green, 8));
    const __m256i red_alpha = _mm256_or_si256(red, _mm256_set1_epi16(static_cast<short>(0xFF00)));
    const __m256i low = _mm256_unpacklo_epi16(blue_green, red_alpha);
    const __m256i high = _mm256_unpackhi_epi16(blue_green, red_alpha);
    // The unpacks work within each 128-bit half, so low and high must be stored by halves in turn
    // to keep the pixels in order.
    Stores::Four(target + x, _mm256_castsi256_si128(low));
    Stores::Four(target + x + 4, _mm256_castsi256_si128(high));
    Stores::Four(target + x + 8, _mm256_extracti128_si256(low, 1));
    Stores::Four(target + x + 12, _mm256_extracti128_si256(high, 1));
  }
};

template <typename Stores, int kGreenBits>
TARVELIN_AVX2 void ConvertAvx2(const std::uint8_t* source, int count, TColor32* target) {
  ForEachStore<Stores, 2, 16>(
      target, count, source, [&](int x) { ConvertOne<Stores, kGreenBits>(source, x, target); },
      SixteenPixels<Stores, kGreenBits>{source, target});
}
#endif

template <typename Stores, int kGreenBits>
void Convert(const std::uint8_t* source, int count, TColor32* target, Rgb16Way way) {
#if TARVELIN_RGB16_AVX2
  // Nothing here checks the processor: kAvx2 must come from Rgb16WaysHere(). In a build without
  // the AVX2 code, way is ignored and SSE2 runs.
  if (way == Rgb16Way::kAvx2) {
    ConvertAvx2<Stores, kGreenBits>(source, count, target);
    return;
  }
#endif
  ConvertSse2<Stores, kGreenBits>(source, count, target);
}

}  // namespace

std::vector<Rgb16Way> Rgb16WaysHere() {
  // Ordered from slowest to fastest, as ConvertRgb16Row without a way takes the last entry.
  std::vector<Rgb16Way> ways = {Rgb16Way::kSse2};
#if TARVELIN_RGB16_AVX2
  static const bool has_avx2 = __builtin_cpu_supports("avx2");
  if (has_avx2) ways.push_back(Rgb16Way::kAvx2);
#endif
  return ways;
}

template <typename Stores>
void ConvertRgb16Row(const std::uint8_t* source, int count, TColor32* target, int green_bits,
                     Rgb16Way way) {
  // Chosen once per row, so shifts and masks are compile-time constants in the pixel loops. Any
  // value but 6 is treated as 5.
  if (green_bits == 6) {
    Convert<Stores, 6>(source, count, target, way);
  } else {
    Convert<Stores, 5>(source, count, target, way);
  }
}

template <typename Stores>
void ConvertRgb16Row(const std::uint8_t* source, int count, TColor32* target, int green_bits) {
  // Set on the first call and kept, so later rows build no vector; the language makes this
  // initialisation safe between threads.
  static const Rgb16Way fastest = Rgb16WaysHere().back();
  ConvertRgb16Row<Stores>(source, count, target, green_bits, fastest);
}

// The template bodies are visible only in this file, so another Stores type needs its own
// instantiations here or callers will not link.
template void ConvertRgb16Row<OrdinaryStores>(const std::uint8_t*, int, TColor32*, int, Rgb16Way);
template void ConvertRgb16Row<StreamingStores>(const std::uint8_t*, int, TColor32*, int, Rgb16Way);
template void ConvertRgb16Row<OrdinaryStores>(const std::uint8_t*, int, TColor32*, int);
template void ConvertRgb16Row<StreamingStores>(const std::uint8_t*, int, TColor32*, int);

}  // namespace tarvelin

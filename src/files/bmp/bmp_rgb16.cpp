// SPDX-License-Identifier: MIT
#include "files/bmp/bmp_rgb16.h"

namespace tarvelin {

namespace {

// A channel of bits bits widened to 8 by repeating its top bits below it.
template <int kBits>
std::uint32_t Widen(std::uint32_t channel) {
  return (channel << (8 - kBits)) | (channel >> (2 * kBits - 8));
}

template <int kBits>
__m128i Widen(__m128i channel) {
  return _mm_or_si128(_mm_slli_epi16(channel, 8 - kBits), _mm_srli_epi16(channel, 2 * kBits - 8));
}

template <typename Stores, int kGreenBits>
void Convert(const std::uint8_t* source, int count, TColor32* target) {
  constexpr int kRedShift = 5 + kGreenBits;
  constexpr std::uint32_t kGreenMask = (1u << kGreenBits) - 1;
  const __m128i five_bits = _mm_set1_epi16(0x1F);
  const __m128i green_mask = _mm_set1_epi16(kGreenMask);
  const __m128i alpha = _mm_set1_epi16(static_cast<short>(0xFF00));
  ForEachStore<Stores, 2, 8>(
      target, count, source,
      [&](int x) {
        const std::uint32_t v =
            source[std::size_t{2} * x] | (std::uint32_t{source[std::size_t{2} * x + 1]} << 8);
        Stores::One(target + x, kOpaqueBlack | (Widen<5>((v >> kRedShift) & 0x1F) << 16) |
                                    (Widen<kGreenBits>((v >> 5) & kGreenMask) << 8) |
                                    Widen<5>(v & 0x1F));
      },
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
        Stores::Four(target + x, _mm_unpacklo_epi16(blue_green, red_alpha));
        Stores::Four(target + x + 4, _mm_unpackhi_epi16(blue_green, red_alpha));
      });
}

}  // namespace

template <typename Stores>
void ConvertRgb16Row(const std::uint8_t* source, int count, TColor32* target, int green_bits) {
  if (green_bits == 6) {
    Convert<Stores, 6>(source, count, target);
  } else {
    Convert<Stores, 5>(source, count, target);
  }
}

template void ConvertRgb16Row<OrdinaryStores>(const std::uint8_t*, int, TColor32*, int);
template void ConvertRgb16Row<StreamingStores>(const std::uint8_t*, int, TColor32*, int);

}  // namespace tarvelin

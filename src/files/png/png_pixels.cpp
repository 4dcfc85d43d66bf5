// SPDX-License-Identifier: MIT
#include "files/png/png_pixels.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "files/reader_messages.h"

namespace tarvelin {

namespace {

constexpr TColor32 kOpaqueWhite = 0xFFFFFFFF;

constexpr TColor32 Opaque(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  return 0xFF000000 | (r << 16) | (g << 8) | b;
}

constexpr std::uint32_t OverWhite(std::uint32_t c, std::uint32_t alpha) {
  return (255 * (255 - alpha) + c * alpha + 127) / 255;
}

constexpr std::uint32_t PaletteOverWhite(std::uint32_t c, std::uint32_t t) {
  return (t * c + (255 - t) * 255 + 255) / 256;
}

std::uint16_t Sample16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] << 8 | p[1]);
}

// The factor that scales a grey sample of depth bits to 0..255.
int GreyScale(int depth) { return depth == 1 ? 255 : depth == 2 ? 85 : depth == 4 ? 17 : 1; }

// The value of sample i of a row of samples of depth bits (1, 2, 4 or 8).
int PackedSample(const std::uint8_t* row, int i, int depth) {
  if (depth == 8) return row[i];
  const int per_byte = 8 / depth;
  const int shift = 8 - depth * (i % per_byte + 1);
  return (row[i / per_byte] >> shift) & ((1 << depth) - 1);
}

void ConvertIndexed(const std::uint8_t* row, int count, int depth,
                    const std::array<TColor32, 256>& levels, TColor32* out) {
  for (int i = 0; i < count; ++i) out[i] = levels[PackedSample(row, i, depth)];
}

void ConvertGrey16(const std::uint8_t* row, int count, const std::array<TColor32, 256>& levels,
                   const std::optional<std::array<std::uint16_t, 3>>& key, TColor32* out) {
  for (int i = 0; i < count; ++i) {
    const std::uint8_t* p = row + 2 * i;
    out[i] = key && Sample16(p) == (*key)[0] ? kOpaqueWhite : levels[p[0]];
  }
}

// The red, green and blue of the pixel at p, after gamma when kMapped.
template <int kBytes, bool kMapped>
std::array<std::uint32_t, 3> ReadRgb(const std::uint8_t* p, const PngGammaTable& gamma) {
  std::array<std::uint32_t, 3> c = {p[0], p[kBytes], p[2 * kBytes]};
  if constexpr (kMapped) c = {gamma[c[0]], gamma[c[1]], gamma[c[2]]};
  return c;
}

// kBytes: bytes a sample, the high byte first; kMapped: whether gamma applies.
template <int kBytes, bool kMapped>
void ConvertRgb(const std::uint8_t* row, int count, const PngGammaTable& gamma,
                const std::optional<std::array<std::uint16_t, 3>>& key, TColor32* out) {
  for (int i = 0; i < count; ++i) {
    const std::uint8_t* p = row + 3 * kBytes * i;
    const auto [r, g, b] = ReadRgb<kBytes, kMapped>(p, gamma);
    out[i] = Opaque(r, g, b);
    if (!key) continue;
    const bool keyed = kBytes == 2 ? Sample16(p) == (*key)[0] && Sample16(p + 2) == (*key)[1] &&
                                         Sample16(p + 4) == (*key)[2]
                                   : r == (*key)[0] && g == (*key)[1] && b == (*key)[2];
    if (keyed) out[i] = kOpaqueWhite;
  }
}

template <int kBytes>
void ConvertGreyAlpha(const std::uint8_t* row, int count, TColor32* out) {
  for (int i = 0; i < count; ++i) {
    const std::uint8_t* p = row + 2 * kBytes * i;
    const std::uint32_t v = OverWhite(p[0], p[kBytes]);
    out[i] = Opaque(v, v, v);
  }
}

template <int kBytes, bool kMapped>
void ConvertRgbAlpha(const std::uint8_t* row, int count, const PngGammaTable& gamma,
                     TColor32* out) {
  for (int i = 0; i < count; ++i) {
    const std::uint8_t* p = row + 4 * kBytes * i;
    const auto [r, g, b] = ReadRgb<kBytes, kMapped>(p, gamma);
    const std::uint32_t alpha = p[3 * kBytes];
    out[i] = Opaque(OverWhite(r, alpha), OverWhite(g, alpha), OverWhite(b, alpha));
  }
}

#if defined(__SSE2__)
// Four pixels at a time, one in each 32-bit lane. SSE2 has no byte shuffle, so
// bytes move by shifts and masks.

// Swaps bytes 0 and 2 of each lane (R, G, B to TColor32's B, G, R) and makes the
// top byte 255.
__m128i SwapRedBlueOpaque(__m128i pixels) {
  const __m128i red_blue = _mm_and_si128(pixels, _mm_set1_epi32(0x00FF00FF));
  const __m128i green = _mm_and_si128(pixels, _mm_set1_epi32(0x0000FF00));
  return _mm_or_si128(_mm_or_si128(_mm_slli_epi32(red_blue, 16), _mm_srli_epi32(red_blue, 16)),
                      _mm_or_si128(green, _mm_set1_epi32(static_cast<int>(0xFF000000))));
}

// OverWhite in 16-bit lanes, each with its alpha beside it. The numerator
// 255 * (255 - a) + c * a + 127 is 65152 - a * (255 - c), below 65535, where
// x / 255 is (x + 1 + (x >> 8)) >> 8 exactly.
__m128i OverWhiteLanes(__m128i samples, __m128i alphas) {
  const __m128i numerator =
      _mm_sub_epi16(_mm_set1_epi16(static_cast<short>(65152)),
                    _mm_mullo_epi16(alphas, _mm_sub_epi16(_mm_set1_epi16(255), samples)));
  return _mm_srli_epi16(
      _mm_add_epi16(_mm_add_epi16(numerator, _mm_set1_epi16(1)), _mm_srli_epi16(numerator, 8)), 8);
}

// R and B (the even bytes) and G (an odd byte) each go through OverWhite in
// 16-bit lanes; the alpha lane comes out undefined and SwapRedBlueOpaque sets it.
__m128i RgbAlphaOverWhite(__m128i pixels) {
  const __m128i low_bytes = _mm_set1_epi16(0xFF);
  const __m128i alpha = _mm_srli_epi32(pixels, 24);
  const __m128i alphas = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
  const __m128i red_blue = OverWhiteLanes(_mm_and_si128(pixels, low_bytes), alphas);
  const __m128i green = OverWhiteLanes(_mm_srli_epi16(pixels, 8), alphas);
  return SwapRedBlueOpaque(_mm_or_si128(red_blue, _mm_slli_epi16(green, 8)));
}

// Spreads four three-byte pixels from the start of v to a lane each: lane k
// takes bytes 3k .. 3k + 2, v shifted left by k bytes.
__m128i SpreadRgb(__m128i v) {
  const __m128i lane0 = _mm_set_epi32(0, 0, 0, -1);
  const __m128i lane1 = _mm_set_epi32(0, 0, -1, 0);
  const __m128i lane2 = _mm_set_epi32(0, -1, 0, 0);
  const __m128i lane3 = _mm_set_epi32(-1, 0, 0, 0);
  return _mm_or_si128(
      _mm_or_si128(_mm_and_si128(v, lane0), _mm_and_si128(_mm_slli_si128(v, 1), lane1)),
      _mm_or_si128(_mm_and_si128(_mm_slli_si128(v, 2), lane2),
                   _mm_and_si128(_mm_slli_si128(v, 3), lane3)));
}
#endif

#if defined(__SSE2__)
// Whether the top byte of every lane of v is 255 (all_of 0xFF) or 0 (all_of 0).
bool AlphasAre(__m128i v, __m128i value) {
  return (_mm_movemask_epi8(_mm_cmpeq_epi8(v, value)) & 0x8888) == 0x8888;
}
#endif

// 8-bit RGBA without gamma, the common large image. Item art is mostly opaque or
// clear: sixteen pixels that are all of one kind skip the mixing.
void ConvertRgbAlphaUnmapped(const std::uint8_t* row, int count, const PngGammaTable& gamma,
                             PngRgbaRowStep rgba_step, TColor32* out) {
  int done = rgba_step ? rgba_step(row, count, out) : 0;
#if defined(__SSE2__)
  const auto* source = reinterpret_cast<const __m128i*>(row + 4 * done);
  auto* target = reinterpret_cast<__m128i*>(out + done);
  for (; done + 16 <= count; done += 16, source += 4, target += 4) {
    const __m128i p[4] = {_mm_loadu_si128(source), _mm_loadu_si128(source + 1),
                          _mm_loadu_si128(source + 2), _mm_loadu_si128(source + 3)};
    const __m128i ones = _mm_set1_epi32(-1);
    const __m128i zero = _mm_setzero_si128();
    if (AlphasAre(_mm_and_si128(_mm_and_si128(p[0], p[1]), _mm_and_si128(p[2], p[3])), ones)) {
      for (int k = 0; k < 4; ++k) _mm_storeu_si128(target + k, SwapRedBlueOpaque(p[k]));
    } else if (AlphasAre(_mm_or_si128(_mm_or_si128(p[0], p[1]), _mm_or_si128(p[2], p[3])), zero)) {
      for (int k = 0; k < 4; ++k) _mm_storeu_si128(target + k, ones);  // over white: white
    } else {
      for (int k = 0; k < 4; ++k) _mm_storeu_si128(target + k, RgbAlphaOverWhite(p[k]));
    }
  }
  for (; done + 4 <= count; done += 4) {
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 4 * done));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + done), RgbAlphaOverWhite(pixels));
  }
#endif
  ConvertRgbAlpha<1, false>(row + 4 * done, count - done, gamma, out + done);
}

// 8-bit RGB without gamma or colour key. The vector loop reads 16 bytes for the
// 12 of four pixels, so it stops while 16 are left.
void ConvertRgbUnmapped(const std::uint8_t* row, int count, const PngGammaTable& gamma,
                        TColor32* out) {
  int done = 0;
#if defined(__SSE2__)
  for (; 3 * done + 16 <= 3 * count; done += 4) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 3 * done));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + done), SwapRedBlueOpaque(SpreadRgb(bytes)));
  }
#endif
  ConvertRgb<1, false>(row + 3 * done, count - done, gamma, std::nullopt, out + done);
}

}  // namespace

PngPixelConverter::PngPixelConverter(const PngHeader& header, const PngColourChunks& chunks,
                                     PngRgbaRowStep rgba_step)
    : header_(header), rgba_step_(rgba_step), gamma_(MakeGammaTable(chunks.gamma)) {
  for (int v = 0; v < 256; ++v) gamma_is_identity_ = gamma_is_identity_ && gamma_[v] == v;
  switch (header.colour_type) {
    case kPngGrey:
      SetUpLevels(chunks);
      break;
    case kPngPalette:
      SetUpPalette(chunks);
      break;
    case kPngRgb:
      SetUpColourKey(chunks);
      break;
    default:
      break;
  }
}

void PngPixelConverter::SetUpLevels(const PngColourChunks& chunks) {
  const int depth = header_.bit_depth;
  const int scale = GreyScale(depth);
  // 16-bit levels are looked up by their high byte.
  const int level_count = depth >= 8 ? 256 : 1 << depth;
  for (int s = 0; s < level_count; ++s) {
    const std::uint8_t v = gamma_[s * scale];
    levels_[s] = Opaque(v, v, v);
  }
  SetUpColourKey(chunks);
  if (!colour_key_ || depth == 16) return;
  // Below 16 bits the key is compared after the gamma mapping, which can merge
  // neighbouring levels: every level that maps to the key's value turns white.
  for (int s = 0; s < level_count; ++s) {
    if (gamma_[s * scale] == (*colour_key_)[0]) levels_[s] = kOpaqueWhite;
  }
  colour_key_.reset();
}

void PngPixelConverter::SetUpPalette(const PngColourChunks& chunks) {
  if (!chunks.palette) throw PngError(PngFault::kInvalidPalette);
  const std::span<const std::uint8_t> palette = *chunks.palette;
  const std::size_t colours = palette.size() / 3;
  for (std::size_t i = 0; i < levels_.size(); ++i) {
    // An index beyond the palette reads as black.
    std::uint32_t r = 0, g = 0, b = 0;
    if (i < colours) {
      r = gamma_[palette[3 * i]];
      g = gamma_[palette[3 * i + 1]];
      b = gamma_[palette[3 * i + 2]];
    }
    if (chunks.transparency) {
      const std::span<const std::uint8_t> alphas = *chunks.transparency;
      const std::uint32_t t = i < alphas.size() ? alphas[i] : 255;
      r = PaletteOverWhite(r, t);
      g = PaletteOverWhite(g, t);
      b = PaletteOverWhite(b, t);
    }
    levels_[i] = Opaque(r, g, b);
  }
}

void PngPixelConverter::SetUpColourKey(const PngColourChunks& chunks) {
  if (!chunks.transparency) return;
  const std::span<const std::uint8_t> data = *chunks.transparency;
  const int samples = header_.colour_type == kPngRgb ? 3 : 1;
  // A chunk too short for the colour type says nothing.
  if (data.size() < 2u * samples) return;
  const int max_sample = (1 << header_.bit_depth) - 1;
  std::array<std::uint16_t, 3> key{};
  for (int k = 0; k < samples; ++k) {
    const int value = Sample16(&data[2 * k]);
    // A value the samples cannot take matches no pixel.
    if (value > max_sample) return;
    key[k] = static_cast<std::uint16_t>(value);
  }
  if (header_.bit_depth <= 8) {
    for (int k = 0; k < samples; ++k) key[k] = gamma_[key[k] * GreyScale(header_.bit_depth)];
  }
  colour_key_ = key;
}

void PngPixelConverter::ConvertRow(const std::uint8_t* row, int count, TColor32* out) const {
  const bool wide = header_.bit_depth == 16;
  switch (header_.colour_type) {
    case kPngGrey:
      if (wide) return ConvertGrey16(row, count, levels_, colour_key_, out);
      return ConvertIndexed(row, count, header_.bit_depth, levels_, out);
    case kPngPalette:
      return ConvertIndexed(row, count, header_.bit_depth, levels_, out);
    case kPngRgb:
      if (wide) return ConvertRgb<2, true>(row, count, gamma_, colour_key_, out);
      if (gamma_is_identity_ && !colour_key_) return ConvertRgbUnmapped(row, count, gamma_, out);
      if (gamma_is_identity_) return ConvertRgb<1, false>(row, count, gamma_, colour_key_, out);
      return ConvertRgb<1, true>(row, count, gamma_, colour_key_, out);
    case kPngGreyAlpha:
      if (wide) return ConvertGreyAlpha<2>(row, count, out);
      return ConvertGreyAlpha<1>(row, count, out);
    case kPngRgbAlpha:
      if (wide) return ConvertRgbAlpha<2, true>(row, count, gamma_, out);
      if (gamma_is_identity_) return ConvertRgbAlphaUnmapped(row, count, gamma_, rgba_step_, out);
      return ConvertRgbAlpha<1, true>(row, count, gamma_, out);
  }
}

}  // namespace tarvelin

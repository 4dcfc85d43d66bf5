// SPDX-License-Identifier: MIT
#include "files/bmp/fast/bmp_rle_starts.h"

#include <array>
#include <cstring>
#include <type_traits>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TARVELIN_RLE_WIDE_WAYS 1
#define TARVELIN_AVX2 __attribute__((target("avx2")))
#define TARVELIN_AVX512 __attribute__((target("avx512f")))
#endif

namespace tarvelin {

namespace {

// For each pattern of starts among eight pixels (bit i: a start at pixel i),
// the pixel whose colour each of the eight takes: the last start at or before
// it, or -1 where there is none and the colour comes from the pixels before.
constexpr std::array<std::array<std::int8_t, 8>, 256> kLastStarts = [] {
  std::array<std::array<std::int8_t, 8>, 256> table{};
  for (int pattern = 0; pattern < 256; ++pattern) {
    std::int8_t last = -1;
    for (int i = 0; i < 8; ++i) {
      if (pattern >> i & 1) last = static_cast<std::int8_t>(i);
      table[pattern][i] = last;
    }
  }
  return table;
}();

template <typename Stores>
constexpr bool kStreaming = std::is_same_v<Stores, StreamingStores>;

// The pattern of starts among the kCount (4, 8 or 16) pixels from marks (bit
// i: a start at pixel i); tokens holds the row's token in every byte.
template <int kCount>
inline int StartsAmong(const std::uint8_t* marks, __m128i tokens) {
  __m128i loaded;
  if constexpr (kCount == 4) {
    std::int32_t four;
    std::memcpy(&four, marks, 4);
    loaded = _mm_cvtsi32_si128(four);
  } else if constexpr (kCount == 8) {
    loaded = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(marks));
  } else {
    static_assert(kCount == 16);
    loaded = _mm_loadu_si128(reinterpret_cast<const __m128i*>(marks));
  }
  return _mm_movemask_epi8(_mm_cmpeq_epi8(loaded, tokens)) & ((1 << kCount) - 1);
}

// What a row is expanded from and to: its starts (a start where the mark is
// token, which tokens holds in every byte), its width, its place in the image.
struct RowOfStarts {
  const TColor32* colours;
  const std::uint8_t* marks;
  std::uint8_t token;
  __m128i tokens;
  int width;
  TColor32* target;
};

// Expands the row to its place in the image: pixel by pixel up to the
// first place where a group of kGroup pixels goes out in whole lines (streamed)
// or anywhere (ordinary stores), then a group at a time through groups, then
// pixel by pixel again. groups carries the pixel before each group from one to
// the next itself: kept in a register, it is the only thing one group waits for
// from the one before.
template <typename Stores, int kGroup, typename Groups>
[[gnu::always_inline]] inline void ExpandRow(const RowOfStarts& row, Groups& groups) {
  const int width = row.width;
  TColor32* const target = row.target;
  TColor32 previous = kOpaqueBlack;
  const auto one = [&](int x) {
    if (row.marks[x] == row.token) previous = row.colours[x];
    Stores::One(target + x, previous);
  };
  const auto group_aligned = [](const TColor32* at) {
    return !kStreaming<Stores> || reinterpret_cast<std::uintptr_t>(at) % (4 * kGroup) == 0;
  };
  int x = 0;
  for (; x < width && !group_aligned(target + x); ++x) one(x);
  if (x + kGroup <= width) {
    groups.Begin(previous);
    for (; x + kGroup <= width; x += kGroup) groups(x);
    previous = groups.Last();
  }
  for (; x < width; ++x) one(x);
}

// Four pixels at a time: each lane takes the colour of the start its table
// entry names, or the pixel before the four.
template <typename Stores>
struct FourPixels : RowOfStarts {
  __m128i previous{};  // the pixel before, in every lane

  void Begin(TColor32 pixel) { previous = _mm_set1_epi32(static_cast<int>(pixel)); }
  TColor32 Last() const { return static_cast<TColor32>(_mm_cvtsi128_si32(previous)); }

  void operator()(int x) {
    const int pattern = StartsAmong<4>(marks + x, tokens);
    std::int32_t four_entries;
    std::memcpy(&four_entries, kLastStarts[pattern].data(), 4);
    // The entries, signed bytes, widened to 32-bit lanes.
    const __m128i bytes = _mm_cvtsi32_si128(four_entries);
    const __m128i entries = _mm_srai_epi32(
        _mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, bytes), _mm_unpacklo_epi8(bytes, bytes)), 24);
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(colours + x));
    const auto taken = [&](int entry, __m128i colour) {
      return _mm_and_si128(_mm_cmpeq_epi32(entries, _mm_set1_epi32(entry)), colour);
    };
    const __m128i pixels =
        _mm_or_si128(_mm_or_si128(taken(-1, previous), taken(0, _mm_shuffle_epi32(c, 0x00))),
                     _mm_or_si128(_mm_or_si128(taken(1, _mm_shuffle_epi32(c, 0x55)),
                                               taken(2, _mm_shuffle_epi32(c, 0xAA))),
                                  taken(3, _mm_shuffle_epi32(c, 0xFF))));
    Stores::Four(target + x, pixels);
    previous = _mm_shuffle_epi32(pixels, 0xFF);
  }
};

#if TARVELIN_RLE_WIDE_WAYS
// Eight pixels at a time: one permute of their colours by the table's
// entries, the pixel before them where an entry is -1. A function object, not
// a lambda, as only a function takes a target.
template <typename Stores>
struct EightPixels : RowOfStarts {
  __m256i previous{};  // the pixel before, in every lane

  TARVELIN_AVX2 void Begin(TColor32 pixel) {
    previous = _mm256_set1_epi32(static_cast<int>(pixel));
  }
  TARVELIN_AVX2 TColor32 Last() const {
    return static_cast<TColor32>(_mm256_cvtsi256_si32(previous));
  }

  TARVELIN_AVX2 void operator()(int x) {
    const int pattern = StartsAmong<8>(marks + x, tokens);
    const __m256i entries = _mm256_cvtepi8_epi32(
        _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kLastStarts[pattern].data())));
    const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(colours + x));
    // An entry of -1 permutes lane 7 in, then takes the pixel before: blendv
    // goes by the entry's top bit.
    const __m256i pixels =
        _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(c, entries), previous, entries);
    __m256i* const at = reinterpret_cast<__m256i*>(target + x);
    if constexpr (kStreaming<Stores>) {
      _mm256_stream_si256(at, pixels);
    } else {
      _mm256_storeu_si256(at, pixels);
    }
    previous = _mm256_permutevar8x32_epi32(pixels, _mm256_set1_epi32(7));
  }
};

// GCC 12's AVX-512 header passes an undefined vector as the source of lanes
// that these unmasked intrinsics never take, and warns of it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

// Sixteen pixels at a time: each lane finds the last start at or before it by
// a running maximum over the lanes, four steps, and takes its colour.
template <typename Stores>
struct SixteenPixels : RowOfStarts {
  __m512i previous{};  // the pixel before, in every lane

  TARVELIN_AVX512 void Begin(TColor32 pixel) {
    previous = _mm512_set1_epi32(static_cast<int>(pixel));
  }
  TARVELIN_AVX512 TColor32 Last() const {
    return static_cast<TColor32>(_mm512_cvtsi512_si32(previous));
  }

  TARVELIN_AVX512 void operator()(int x) {
    const __mmask16 starts = static_cast<__mmask16>(StartsAmong<16>(marks + x, tokens));
    const __m512i none = _mm512_set1_epi32(-1);
    __m512i last = _mm512_mask_mov_epi32(
        none, starts, _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
    last = _mm512_max_epi32(last, _mm512_alignr_epi32(last, none, 15));
    last = _mm512_max_epi32(last, _mm512_alignr_epi32(last, none, 14));
    last = _mm512_max_epi32(last, _mm512_alignr_epi32(last, none, 12));
    last = _mm512_max_epi32(last, _mm512_alignr_epi32(last, none, 8));
    const __m512i c = _mm512_loadu_si512(colours + x);
    const __mmask16 started = _mm512_cmpge_epi32_mask(last, _mm512_setzero_si512());
    const __m512i pixels = _mm512_mask_permutexvar_epi32(previous, started, last, c);
    if constexpr (kStreaming<Stores>) {
      _mm512_stream_si512(reinterpret_cast<__m512i*>(target + x), pixels);
    } else {
      _mm512_storeu_si512(target + x, pixels);
    }
    previous = _mm512_permutexvar_epi32(_mm512_set1_epi32(15), pixels);
  }
};

template <typename Stores>
TARVELIN_AVX2 void ExpandAvx2(const RowOfStarts& row) {
  EightPixels<Stores> groups{row};
  ExpandRow<Stores, 8>(row, groups);
}

template <typename Stores>
TARVELIN_AVX512 void ExpandAvx512(const RowOfStarts& row) {
  SixteenPixels<Stores> groups{row};
  ExpandRow<Stores, 16>(row, groups);
}
#pragma GCC diagnostic pop
#endif

template <typename Stores>
void ExpandSse2(const RowOfStarts& row) {
  FourPixels<Stores> groups{row};
  ExpandRow<Stores, 4>(row, groups);
}

template <typename Stores>
void ExpandWay(RleExpandWay way, const RowOfStarts& row) {
#if TARVELIN_RLE_WIDE_WAYS
  if (way == RleExpandWay::kAvx512) {
    ExpandAvx512<Stores>(row);
    return;
  }
  if (way == RleExpandWay::kAvx2) {
    ExpandAvx2<Stores>(row);
    return;
  }
#endif
  ExpandSse2<Stores>(row);
}

}  // namespace

std::vector<RleExpandWay> RleExpandWaysHere() {
  std::vector<RleExpandWay> ways = {RleExpandWay::kSse2};
#if TARVELIN_RLE_WIDE_WAYS
  static const bool has_avx2 = __builtin_cpu_supports("avx2");
  static const bool has_avx512 = __builtin_cpu_supports("avx512f");
  if (has_avx2) ways.push_back(RleExpandWay::kAvx2);
  if (has_avx512) ways.push_back(RleExpandWay::kAvx512);
#endif
  return ways;
}

RleExpandWay FastestRleExpandWay() {
  static const RleExpandWay fastest = RleExpandWaysHere().back();
  return fastest;
}

RleStartsRow::RleStartsRow(int width) : colours_(width), marks_(width) {}

template <typename Stores>
void RleStartsRow::Expand(TColor32* target, RleExpandWay way) {
  ExpandWay<Stores>(way, {colours_.data(), marks_.data(), token_,
                          _mm_set1_epi8(static_cast<char>(token_)), Width(), target});
  if (++token_ == 0) {
    std::fill(marks_.begin(), marks_.end(), 0);
    token_ = 1;
  }
}

template void RleStartsRow::Expand<OrdinaryStores>(TColor32*, RleExpandWay);
template void RleStartsRow::Expand<StreamingStores>(TColor32*, RleExpandWay);

}  // namespace tarvelin

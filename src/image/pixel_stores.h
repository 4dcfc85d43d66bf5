// SPDX-License-Identifier: MIT
#pragma once

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "colour/colour32.h"

namespace tarvelin {

// From this many bytes on, an image a reader fills no longer stays in the caches
// that one core has: ordinary stores would read every line before writing it.
inline constexpr std::size_t kStreamingStoreBytes = std::size_t{8} << 20;

// How a pixel converter writes: One stores a pixel, Four stores four pixels at an
// address for which Aligned holds. OrdinaryStores go through the caches and take
// any address.
struct OrdinaryStores {
  static bool Aligned(const TColor32*) { return true; }
  static void FetchAhead(const std::uint8_t*) {}
  static void One(TColor32* at, TColor32 c) { *at = c; }
  static void Four(TColor32* at, __m128i pixels) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), pixels);
  }
};

// Non-temporal stores, which write whole lines to memory without reading them
// first. Four needs a 16-byte aligned address. Their pixels are not ordered
// with other stores until FinishStreamingStores. FetchAhead asks for the source
// bytes a page on: without it the reads fall behind the stores.
struct StreamingStores {
  static bool Aligned(const TColor32* at) { return reinterpret_cast<std::uintptr_t>(at) % 16 == 0; }
  static void FetchAhead(const std::uint8_t* source) {
    // Written out: the compiler drops a prefetch built in where it inlines this.
    asm volatile("prefetcht0 (%0)" : : "r"(reinterpret_cast<std::uintptr_t>(source) + 4096));
  }
  static void One(TColor32* at, TColor32 c) {
    _mm_stream_si32(reinterpret_cast<int*>(at), static_cast<int>(c));
  }
  static void Four(TColor32* at, __m128i pixels) {
    _mm_stream_si128(reinterpret_cast<__m128i*>(at), pixels);
  }
};

inline void FinishStreamingStores() { _mm_sfence(); }

// Calls fill(OrdinaryStores{}) or, for an output of at least kStreamingStoreBytes,
// fill(StreamingStores{}) followed by FinishStreamingStores: the pixels are in
// place for any reader once it returns.
template <typename Fill>
void WithPixelStores(std::size_t output_bytes, Fill fill) {
  if (output_bytes < kStreamingStoreBytes) {
    fill(OrdinaryStores{});
    return;
  }
  fill(StreamingStores{});
  FinishStreamingStores();
}

// Runs group(x) over the stretch of count pixels at target where Stores can
// store four at once, kGroup (4, 8 or 16) pixels at a time, and one(x) over the
// pixels before and after it. The pixels come from source, kSourceBytes bytes
// each (0 when there is no source), which Stores may fetch ahead.
template <typename Stores, int kSourceBytes, int kGroup = 4, typename One, typename Group>
[[gnu::always_inline]] inline void ForEachStore(TColor32* target, int count,
                                                const std::uint8_t* source, One one, Group group) {
  static_assert(kGroup == 4 || kGroup == 8 || kGroup == 16);
  int x = 0;
  for (; x < count && !Stores::Aligned(target + x); ++x) one(x);
  // A cache line of pixels at a time.
  for (; x + 16 <= count; x += 16) {
    if constexpr (kSourceBytes > 0) Stores::FetchAhead(source + std::size_t{kSourceBytes} * x);
    for (int i = 0; i < 16; i += kGroup) group(x + i);
  }
  for (; x + kGroup <= count; x += kGroup) group(x);
  for (; x < count; ++x) one(x);
}

// Sets count pixels at target to c.
template <typename Stores>
void FillPixels(TColor32* target, int count, TColor32 c) {
  const __m128i four = _mm_set1_epi32(static_cast<int>(c));
  ForEachStore<Stores, 0>(
      target, count, nullptr, [&](int x) { Stores::One(target + x, c); },
      [&](int x) { Stores::Four(target + x, four); });
}

// Copies count pixels stored as 4 little-endian bytes each from source to
// target, with the bits of set_bits set in each.
template <typename Stores>
void CopyPixels32(const std::uint8_t* source, int count, TColor32* target, TColor32 set_bits) {
  const __m128i set = _mm_set1_epi32(static_cast<int>(set_bits));
  ForEachStore<Stores, 4>(
      target, count, source,
      [&](int x) {
        TColor32 c;
        std::memcpy(&c, source + std::size_t{4} * x, 4);
        Stores::One(target + x, c | set_bits);
      },
      [&](int x) {
        const __m128i pixels =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + std::size_t{4} * x));
        Stores::Four(target + x, _mm_or_si128(pixels, set));
      });
}

}  // namespace tarvelin

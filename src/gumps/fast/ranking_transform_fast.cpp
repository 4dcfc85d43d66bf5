// SPDX-License-Identifier: MIT
#include "gumps/fast/ranking_transform_fast.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <numeric>

#include "base/byte_order.h"
#include "gumps/decode/ranking_transform.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TARVELIN_BYTE_PERMUTES 1
#define TARVELIN_PERMUTES_TARGET __attribute__((target("avx512f,avx512bw,avx512vbmi")))
#endif

namespace tarvelin {

#ifdef TARVELIN_BYTE_PERMUTES

namespace {

// A byte permute of a 64-byte register: byte i of the result is byte from[i].
struct alignas(64) Permute {
  std::uint8_t from[64];
};

template <typename From>
constexpr std::array<Permute, 64> MakePermutes(From from) {
  std::array<Permute, 64> all{};
  for (unsigned place = 0; place < 64; ++place) {
    for (unsigned to = 0; to < 64; ++to) all[place].from[to] = from(place, to);
  }
  return all;
}

// Byte p to the front, the bytes before it one on: a move to the front.
constexpr std::array<Permute, 64> kToFront = MakePermutes([](unsigned place, unsigned to) {
  return static_cast<std::uint8_t>(to == 0 ? place : to <= place ? to - 1 : to);
});
// The front to place r, the bytes up to it one towards the front: a rank.
constexpr std::array<Permute, 64> kToRank = MakePermutes([](unsigned rank, unsigned at) {
  return static_cast<std::uint8_t>(at < rank ? at + 1 : at == rank ? 0 : at);
});

// Byte i of the result is byte from[i] of bytes. (The masked form keeps GCC
// 12's headers from warning of an undefined register; every byte is taken.)
TARVELIN_PERMUTES_TARGET inline __m512i PermuteBytes(__m512i from, __m512i bytes) {
  return _mm512_maskz_permutexvar_epi8(~std::uint64_t{0}, from, bytes);
}

TARVELIN_PERMUTES_TARGET inline __m512i PermuteBytes(const Permute& permute, __m512i bytes) {
  return PermuteBytes(_mm512_load_si512(permute.from), bytes);
}

// Step 2 with the whole list in four registers: a move within the first 64
// places is one permute, a move from further back goes through memory.
TARVELIN_PERMUTES_TARGET void UndoMoveToFront(std::span<const std::uint8_t> coded,
                                              std::uint8_t* out) {
  alignas(64) std::array<std::uint8_t, 256> list;
  std::iota(list.begin(), list.end(), 0);
  __m512i lanes[4];
  for (unsigned k = 0; k < 4; ++k) lanes[k] = _mm512_load_si512(list.data() + 64 * k);
  const std::uint8_t* byte = coded.data();
  const std::uint8_t* const end = byte + coded.size();
  while (byte != end) {
    const unsigned place = *byte;
    // Four places below 64: none has either of a byte's top two bits.
    if (end - byte >= 4 && (ReadUint32Le({byte, 4}, 0) & 0xC0C0C0C0) == 0) {
      // Four moves as one permute of the list, made from theirs apart from it,
      // so that each step of the list waits for one permute, not four. The
      // value that move k brings to the front sits in the list before them at
      // byte 0 of the first k moves made into one: one permute of the list
      // fetches the four values.
      const __m512i one = _mm512_load_si512(kToFront[place].from);
      const __m512i two = PermuteBytes(kToFront[byte[1]], one);
      const __m512i three = PermuteBytes(kToFront[byte[2]], two);
      const __m512i four = PermuteBytes(kToFront[byte[3]], three);
      const __m512i places =
          _mm512_unpacklo_epi16(_mm512_unpacklo_epi8(one, two), _mm512_unpacklo_epi8(three, four));
      PutUint32Le(out,
                  static_cast<std::uint32_t>(_mm512_cvtsi512_si32(PermuteBytes(places, lanes[0]))));
      lanes[0] = PermuteBytes(four, lanes[0]);
      byte += 4;
      out += 4;
      continue;
    }
    if (place < 64) {
      lanes[0] = PermuteBytes(kToFront[place], lanes[0]);
    } else {
      for (unsigned k = 0; k < 4; ++k) _mm512_store_si512(list.data() + 64 * k, lanes[k]);
      const std::uint8_t value = list[place];
      std::memmove(list.data() + 1, list.data(), place);
      list[0] = value;
      for (unsigned k = 0; k < 4; ++k) lanes[k] = _mm512_load_si512(list.data() + 64 * k);
    }
    *out++ = static_cast<std::uint8_t>(_mm512_cvtsi512_si32(lanes[0]));
    ++byte;
  }
}

// Raised inside the walk when a rank lies outside the list; the entry turns it
// into nothing.
struct RankOutsideList {};

// The rank of a value that does not come again.
constexpr unsigned kGone = 256;

// Step 4 with the whole list in four registers. Rank r is held as the 16 bits
// of (r - kAhead) * 64: the offset of its entry in kToRank, less the entries
// of the ranks ahead, so that one comparison tells the usual step (a rank
// among the registers' places past the ranks ahead) and finds its permute.
//
// The ranks of the values at the first kAhead places are fetched kAhead steps
// before they are needed, while the value in front still stands that far
// back: a step's permute need not wait for the step before to learn whose rank
// it takes. They sit in slots that take turns, so that no step moves them
// all: at step i, place k's rank is in slot (i + k) % 3; Step<kPhase> is step
// i for i % 3 == kPhase.
class RankWalk {
 public:
  static constexpr unsigned kAhead = 3;

  static constexpr std::uint16_t Code(unsigned rank) {
    return static_cast<std::uint16_t>((rank - kAhead) * sizeof(Permute));
  }

  // list holds the values in their first order, size of them, and zero bytes
  // after them up to 256 + 64; next_rank points at each value's rank codes,
  // ended by Code(kGone).
  TARVELIN_PERMUTES_TARGET RankWalk(std::uint8_t* list, unsigned size,
                                    const std::array<const std::uint16_t*, 256>& next_rank)
      : list_(list), size_(size), next_rank_(next_rank) {
    for (unsigned k = 0; k < size; ++k) ReadAhead(list[k]);
    for (unsigned k = 0; k < kAhead; ++k) slots_[k] = rank_ahead_[list[k]];
    for (unsigned k = 0; k < 4; ++k) lanes_[k] = _mm512_loadu_si512(list_ + 64 * k);
    SetSpan();
  }

  // Walks out.size() steps. A walk of its own, as stores of output bytes
  // cannot alias a local copy and its members need not be read again after
  // each. Raises RankOutsideList when a rank lies outside the list.
  TARVELIN_PERMUTES_TARGET static void Walk(RankWalk walk, std::span<std::uint8_t> out) {
    walk.Steps(out);
  }

 private:
  TARVELIN_PERMUTES_TARGET [[gnu::always_inline]] void Steps(std::span<std::uint8_t> out) {
    std::uint8_t* at = out.data();
    std::uint8_t* const end = at + out.size();
    for (; end - at >= 3; at += 3) {
      Step<0>(at[0]);
      Step<1>(at[1]);
      Step<2>(at[2]);
    }
    if (at != end) Step<0>(*at++);
    if (at != end) Step<1>(*at++);
  }

  std::uint16_t ReadAhead(std::uint8_t value) { return rank_ahead_[value] = *next_rank_[value]++; }

  template <unsigned kPhase>
  TARVELIN_PERMUTES_TARGET [[gnu::always_inline]] void Step(std::uint8_t& byte) {
    // The first four places: the value in front and the one whose rank comes
    // into the slots next.
    const auto front = static_cast<unsigned>(_mm512_cvtsi512_si32(lanes_[0]));
    const auto value = static_cast<std::uint8_t>(front);
    byte = value;
    const unsigned code = slots_[kPhase];
    if (code < span_) [[likely]] {
      slots_[kPhase] = rank_ahead_[front >> 24];
      ReadAhead(value);
      PutBack(kAhead * sizeof(Permute) + code);
      return;
    }
    const unsigned rank =
        static_cast<std::uint16_t>(code + kAhead * sizeof(Permute)) / sizeof(Permute);
    if (rank < kAhead) {
      if (rank >= size_) throw RankOutsideList{};
      PutBackAhead<kPhase>(rank, ReadAhead(value));
      if (rank > 0) PutBack(rank * sizeof(Permute));
      return;
    }
    slots_[kPhase] = rank_ahead_[front >> 24];
    if (rank == kGone) {
      --size_;
      SetSpan();
      TakeOff();
      return;
    }
    if (rank >= size_) throw RankOutsideList{};
    ReadAhead(value);
    for (unsigned k = 0; k < 4; ++k) _mm512_storeu_si512(list_ + 64 * k, lanes_[k]);
    std::memmove(list_, list_ + 1, rank);
    list_[rank] = value;
    for (unsigned k = 0; k < 4; ++k) lanes_[k] = _mm512_loadu_si512(list_ + 64 * k);
  }

  // The value in front goes back to place rank (below kAhead), its next rank
  // with it. Places 0, 1 and 2 are in slots kSecond, kThird and kFront next step.
  template <unsigned kPhase>
  void PutBackAhead(unsigned rank, unsigned next) {
    constexpr unsigned kFront = kPhase;
    constexpr unsigned kSecond = (kPhase + 1) % 3;
    constexpr unsigned kThird = (kPhase + 2) % 3;
    if (rank == 2) {
      slots_[kFront] = next;
      return;
    }
    slots_[kFront] = slots_[kThird];
    if (rank == 1) {
      slots_[kThird] = next;
    } else {
      slots_[kThird] = slots_[kSecond];
      slots_[kSecond] = next;
    }
  }

  // The front to the place of kToRank's entry at byte entry.
  TARVELIN_PERMUTES_TARGET void PutBack(std::size_t entry) {
    const auto* permutes = reinterpret_cast<const std::byte*>(kToRank.data());
    lanes_[0] = PermuteBytes(*reinterpret_cast<const Permute*>(permutes + entry), lanes_[0]);
  }

  // Every place one towards the front, the last of each register from the
  // next, a zero byte after the last.
  TARVELIN_PERMUTES_TARGET void TakeOff() {
    static constexpr Permute kOneOn = [] {
      Permute one_on{};
      for (unsigned at = 0; at < 64; ++at) one_on.from[at] = static_cast<std::uint8_t>(at + 1);
      return one_on;
    }();
    const __m512i one_on = _mm512_load_si512(kOneOn.from);
    for (unsigned k = 0; k < 4; ++k) {
      lanes_[k] = _mm512_permutex2var_epi8(lanes_[k], one_on,
                                           k < 3 ? lanes_[k + 1] : _mm512_setzero_si512());
    }
  }

  // The codes below span_, of the ranks from kAhead up to the list's size or
  // 64, put the value in front back within the first register: nearly every
  // step.
  void SetSpan() {
    const unsigned near = std::min(size_, 64u);
    span_ = near > kAhead ? Code(near) : 0;
  }

  __m512i lanes_[4];
  std::uint8_t* list_;
  unsigned size_;
  unsigned span_ = 0;
  unsigned slots_[kAhead];
  std::array<const std::uint16_t*, 256> next_rank_;
  std::array<std::uint16_t, 256> rank_ahead_{};
};

TARVELIN_PERMUTES_TARGET void CodeRanks(std::span<const std::uint8_t> ranks, std::uint16_t* codes) {
  std::transform(ranks.begin(), ranks.end(), codes,
                 [](std::uint8_t r) { return RankWalk::Code(r); });
}

}  // namespace

std::optional<std::vector<std::uint8_t>> UndoRankingTransformFast(
    std::span<const std::uint8_t> inflated) {
  static const bool has_permutes = __builtin_cpu_supports("avx512f") &&
                                   __builtin_cpu_supports("avx512bw") &&
                                   __builtin_cpu_supports("avx512vbmi");
  if (!has_permutes || inflated.size() < 4 + kRankingCountBytes) return std::nullopt;
  const std::uint64_t length = ReadUint32Le(inflated, 0) ^ kRankingLengthKey;
  const std::span<const std::uint8_t> coded = inflated.subspan(4);
  const auto ranking = std::make_unique_for_overwrite<std::uint8_t[]>(coded.size());
  UndoMoveToFront(coded, ranking.get());

  const ByteCounts counts = ReadByteCounts({ranking.get(), coded.size()});
  if (counts.negative || static_cast<std::uint64_t>(counts.total) != length ||
      static_cast<std::uint64_t>(counts.total) > coded.size() - kRankingCountBytes) {
    return std::nullopt;
  }
  const std::vector<std::uint8_t> values = ValuesByCount(counts);
  const std::uint8_t* ranks = ranking.get() + kRankingCountBytes;
  const auto total = static_cast<std::size_t>(counts.total);
  // The codes of each block's ranks, and kGone's after them: code i is that
  // of rank byte i + 1, so that each block's codes lie where its start
  // position and ranks but the last do, and kGone's takes the place of the
  // next block's start position.
  const auto codes = std::make_unique_for_overwrite<std::uint16_t[]>(total);
  if (total > 0) CodeRanks({ranks + 1, total - 1}, codes.get());
  std::array<std::uint8_t, 256 + 64> list{};
  std::array<const std::uint16_t*, 256> next_rank{};
  std::array<bool, 256> placed{};
  std::size_t block = 0;
  for (const std::uint8_t value : values) {
    const std::uint8_t position = ranks[block];
    if (position >= values.size() || placed[position]) return std::nullopt;
    placed[position] = true;
    list[position] = value;
    next_rank[value] = codes.get() + block;
    block += static_cast<std::size_t>(counts.of[value]);
    codes[block - 1] = RankWalk::Code(kGone);
  }

  std::vector<std::uint8_t> out(total);
  try {
    RankWalk::Walk(RankWalk(list.data(), static_cast<unsigned>(values.size()), next_rank), out);
  } catch (const RankOutsideList&) {
    return std::nullopt;
  }
  return out;
}

#else

std::optional<std::vector<std::uint8_t>> UndoRankingTransformFast(std::span<const std::uint8_t>) {
  return std::nullopt;
}

#endif

}  // namespace tarvelin

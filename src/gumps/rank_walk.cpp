// SPDX-License-Identifier: MIT
#include "gumps/rank_walk.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "gumps/list_words.h"

namespace tarvelin {

namespace {

// How a walk holds its ranks: rank r as the 16 bits of (r - bias) * scale. A
// way of moves whose table has an entry of scale bytes for every rank finds
// rank r's entry at byte bias * scale + r's code, and tells whether a rank
// lies from bias up to a bound by one comparison of its code, with nothing
// to work out first.
struct RankCoding {
  unsigned bias = 0;
  unsigned scale = 1;

  constexpr std::uint16_t Code(unsigned rank) const {
    return static_cast<std::uint16_t>((rank - bias) * scale);
  }
  constexpr unsigned Rank(std::uint16_t code) const {
    return static_cast<std::uint16_t>(code + bias * scale) / scale;
  }
};

// CodeRanks with coding.
[[gnu::always_inline]] inline void CodeEach(std::span<const std::uint8_t> ranks,
                                            std::uint16_t* codes, RankCoding coding) {
  std::transform(ranks.begin(), ranks.end(), codes,
                 [coding](std::uint8_t rank) { return coding.Code(rank); });
}

// The output is told to a WalkProgress in pieces of this many bytes: a reader
// of it waits a few microseconds at most, and the walk rarely stops to tell.
// A multiple of three, as the walk with lanes takes its steps in threes.
constexpr std::size_t kPiece = 2046;

[[noreturn]] void ThrowRankOutside(unsigned rank, unsigned size, const GumpSource& source) {
  throw GumpError(source, "has a ranking transform rank " + std::to_string(rank) +
                              " outside its list of " + std::to_string(size) + " values");
}

// The rank codes of the values at the first three places of a walk's list,
// each fetched three steps before it is needed, while the value in front still
// stands three places before it: a step's move need not wait for the step
// before to learn whose rank it takes. A value put back within those places
// brings its own next rank to them.
//
// The three codes sit in three slots that take turns, so that no step moves
// them all: at step i, place k's rank is in slot (i + k) % 3. Every kind of
// step moves that on by one; Step<kPhase> is step i for i % 3 == kPhase.
class RanksAhead {
 public:
  // How many places' ranks are kept; a passing value takes in the rank of
  // the value at place kPlaces.
  static constexpr unsigned kPlaces = 3;

  // Places past the list hold zero bytes: their ranks are never taken, as the
  // list only shrinks. The walk starts at step 0.
  explicit RanksAhead(const RankWalk& walk)
      : slots_{walk.rank_ahead[walk.list[0]], walk.rank_ahead[walk.list[1]],
               walk.rank_ahead[walk.list[2]]} {}

  template <unsigned kPhase>
  unsigned Front() const {
    return slots_[kPhase];
  }

  // The value in front goes behind the three places, or leaves: the value
  // that was at place 3 comes to place 2, into the front's slot.
  template <unsigned kPhase>
  void Pass(unsigned coming_rank) {
    slots_[kPhase] = coming_rank;
  }

  // The value in front goes back to place rank (below 3), next its rank then.
  template <unsigned kPhase>
  void PutBack(unsigned rank, unsigned next) {
    constexpr unsigned kFront = kPhase;
    constexpr unsigned kSecond = (kPhase + 1) % 3;
    constexpr unsigned kThird = (kPhase + 2) % 3;
    // Places 0, 1 and 2 are in slots kSecond, kThird and kFront next step.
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

 private:
  unsigned slots_[kPlaces];
};

// The entry of table at byte at, a multiple of the entry's size.
template <typename Entry, std::size_t kSize>
const Entry& EntryAt(const std::array<Entry, kSize>& table, std::size_t at) {
  return *reinterpret_cast<const Entry*>(reinterpret_cast<const std::byte*>(table.data()) + at);
}

// The steps of a walk whose list's first places sit in vector registers, the
// same whichever registers they are. Lanes holds them and moves them: its
// kPlaces are the places in the registers, FrontWord() gives the first four
// places as the bytes of a word, PutBack(rank * kRankScale) puts the value in
// front back at a place among them (its table's entry for the rank at that
// byte), TakeOff() takes it off the list, and PutFarBack(rank, value) puts it
// back past them.
template <typename Lanes>
class StepsAhead {
 public:
  // The ranks from the first place past the ranks ahead come as the offsets
  // of their entries in Lanes' table, less the first of them.
  static constexpr RankCoding kCoding{.bias = RanksAhead::kPlaces, .scale = Lanes::kRankScale};
  // Every rank has a code of its own.
  static_assert(256 * Lanes::kRankScale <= 0x10000);

  StepsAhead(RankWalk& walk, Lanes& lanes, const GumpSource& source)
      : walk_(walk), lanes_(lanes), source_(source), size_(walk.size), ahead_(walk) {
    SetSpan();
  }

  // Steps bytes.size() steps, the first of them step i for i % 3 == 0.
  [[gnu::always_inline]] void Walk(std::span<std::uint8_t> bytes) {
    std::uint8_t* at = bytes.data();
    std::uint8_t* const end = at + bytes.size();
    for (; end - at >= 3; at += 3) {
      Step<0>(at[0]);
      Step<1>(at[1]);
      Step<2>(at[2]);
    }
    if (at != end) Step<0>(*at++);
    if (at != end) Step<1>(*at++);
  }

 private:
  template <unsigned kPhase>
  [[gnu::always_inline]] void Step(std::uint8_t& byte) {
    // The first four places: the value in front and the one whose rank the
    // ranks ahead take in next.
    const unsigned front = lanes_.FrontWord();
    const auto value = static_cast<std::uint8_t>(front);
    byte = value;
    const unsigned code = ahead_.template Front<kPhase>();
    if (code < span_) [[likely]] {
      ahead_.template Pass<kPhase>(walk_.rank_ahead[front >> (8 * RanksAhead::kPlaces)]);
      walk_.ReadAhead(value);
      lanes_.PutBack(std::size_t{kCoding.bias * kCoding.scale} + code);
      return;
    }
    const unsigned rank = kCoding.Rank(static_cast<std::uint16_t>(code));
    if (rank < RanksAhead::kPlaces) {
      if (rank >= size_) ThrowRankOutside(rank, size_, source_);
      ahead_.template PutBack<kPhase>(rank, walk_.ReadAhead(value));
      if (rank > 0) lanes_.PutBack(rank * kCoding.scale);
      return;
    }
    ahead_.template Pass<kPhase>(walk_.rank_ahead[front >> (8 * RanksAhead::kPlaces)]);
    if (rank == RankWalk::kGone) {
      --size_;
      SetSpan();
      lanes_.TakeOff();
      return;
    }
    if (rank >= size_) ThrowRankOutside(rank, size_, source_);
    walk_.ReadAhead(value);
    lanes_.PutFarBack(rank, value);
  }

  // The codes below span_, of the ranks from RanksAhead::kPlaces up to the
  // list's size or the lanes' places, put the value in front back among the
  // lanes' places past the ranks ahead: nearly every step.
  void SetSpan() {
    const unsigned near = std::min(size_, Lanes::kPlaces);
    span_ = near > RanksAhead::kPlaces ? kCoding.Code(near) : 0;
  }

  RankWalk& walk_;
  Lanes& lanes_;
  const GumpSource& source_;
  unsigned size_;
  unsigned span_ = 0;
  RanksAhead ahead_;
};

// Walks out with the lanes, telling progress after each piece.
template <typename Lanes>
[[gnu::always_inline]] inline void WalkAhead(RankWalk& walk, Lanes& lanes,
                                             std::span<std::uint8_t> out, const GumpSource& source,
                                             WalkProgress* progress) {
  StepsAhead<Lanes> steps(walk, lanes, source);
  for (std::size_t done = 0; done < out.size();) {
    const std::size_t end = std::min(done + kPiece, out.size());
    steps.Walk(out.subspan(done, end - done));
    done = end;
    if (progress) progress->Written(done);
  }
}

#ifdef TARVELIN_BYTE_SHUFFLES

// The first 48 places of the list in three vector registers ("lanes"), which
// nearly every rank falls within. For a rank r among them, lane k becomes
// shuffle(lane k, own) | shuffle(lane k + 1, next) | shuffle(lane 0, front):
// the places before r move one towards the front (the last place of a lane
// from the next lane), the value in front goes to place r, the places after r
// stay.
constexpr unsigned kLanes = 3;
constexpr unsigned kLanePlaces = 16 * kLanes;
struct LaneShuffles {
  Shuffle own[kLanes];
  Shuffle next[kLanes];
  Shuffle front[kLanes];
};

constexpr std::array<LaneShuffles, kLanePlaces> MakeLaneShuffles() {
  std::array<LaneShuffles, kLanePlaces> all{};
  for (unsigned rank = 0; rank < kLanePlaces; ++rank) {
    for (unsigned lane = 0; lane < kLanes; ++lane) {
      for (unsigned place = 0; place < 16; ++place) {
        const unsigned at = 16 * lane + place;
        std::uint8_t own = kShuffleZero;
        std::uint8_t next = kShuffleZero;
        std::uint8_t front = kShuffleZero;
        if (at < rank) {
          (place < 15 ? own : next) = static_cast<std::uint8_t>((place + 1) % 16);
        } else if (at == rank) {
          (lane == 0 ? own : front) = 0;
        } else {
          own = static_cast<std::uint8_t>(place);
        }
        all[rank].own[lane].from[place] = own;
        all[rank].next[lane].from[place] = next;
        all[rank].front[lane].from[place] = front;
      }
    }
  }
  return all;
}

constexpr std::array<LaneShuffles, kLanePlaces> kLaneShuffles = MakeLaneShuffles();

// The places of a 64-byte register with the front taken off and put back at
// place r, one for each r.
constexpr std::array<Permute, 64> kToRankPermutes = [] {
  std::array<Permute, 64> all{};
  for (unsigned rank = 0; rank < 64; ++rank) {
    for (unsigned at = 0; at < 64; ++at) {
      all[rank].from[at] = static_cast<std::uint8_t>(at < rank ? at + 1 : at == rank ? 0 : at);
    }
  }
  return all;
}();

// Of two 64-byte registers, bytes 1 to 64: byte i + 1 to place i.
constexpr Permute kOneOn = [] {
  Permute one_on{};
  for (unsigned at = 0; at < 64; ++at) one_on.from[at] = static_cast<std::uint8_t>(at + 1);
  return one_on;
}();

#endif

// The walks take their own copy of the walk: stores of output bytes cannot
// alias a local copy, so its tables need not be read again after each. This
// one takes the ranks as they are (RankCoding's default).
void WalkInWords(RankWalk walk, std::span<std::uint8_t> out, const GumpSource& source,
                 WalkProgress* progress) {
  unsigned size = walk.size;
  std::uint64_t lo = LoadWord(walk.list.data());
  std::uint64_t hi = LoadWord(walk.list.data() + 8);
  std::uint8_t* rest = walk.list.data() + kWordPlaces;
  unsigned rank = walk.rank_ahead[lo & 0xFF];
  for (std::size_t done = 0; done < out.size();) {
    const std::size_t end = std::min(done + kPiece, out.size());
    for (std::uint8_t& byte : out.subspan(done, end - done)) {
      const auto value = static_cast<std::uint8_t>(lo);
      byte = value;
      // Unless the value comes again at once, the next in front is the one
      // behind it now: its rank is fetched while this move is made.
      const unsigned behind_rank = walk.rank_ahead[lo >> 8 & 0xFF];
      const std::uint64_t down_lo = lo >> 8 | hi << 56;
      const std::uint64_t down_hi = hi >> 8;
      if (rank == RankWalk::kGone) {
        --size;
        lo = down_lo;
        hi = down_hi | std::uint64_t{*rest++} << 56;
        rank = behind_rank;
        continue;
      }
      if (rank >= size) ThrowRankOutside(rank, size, source);
      const unsigned next = walk.ReadAhead(value);
      if (rank == 0) {
        // The value comes again at once: the list stays as it is.
        rank = next;
        continue;
      }
      if (rank < kWordPlaces) {
        const PlaceMasks& masks = kPlaceMasks[rank];
        const std::uint64_t placed = std::uint64_t{value} << (8 * (rank % 8));
        lo = (down_lo & masks.before[0]) | (placed & masks.at[0]) | (lo & masks.after[0]);
        hi = (down_hi & masks.before[1]) | (placed & masks.at[1]) | (hi & masks.after[1]);
      } else {
        lo = down_lo;
        hi = down_hi | std::uint64_t{rest[0]} << 56;
        TakeFrontAndPut(rest, rank - kWordPlaces, value);
      }
      rank = behind_rank;
    }
    done = end;
    if (progress) progress->Written(done);
  }
}

#ifdef TARVELIN_BYTE_SHUFFLES

// The first 48 places in the lanes, the rest in the walk's list.
class ShuffledLanes {
 public:
  static constexpr unsigned kPlaces = kLanePlaces;
  static constexpr unsigned kRankScale = sizeof(LaneShuffles);

  TARVELIN_BYTE_SHUFFLES_TARGET explicit ShuffledLanes(RankWalk& walk)
      : rest_(walk.list.data() + kLanePlaces) {
    for (unsigned k = 0; k < kLanes; ++k) {
      lanes_[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(walk.list.data() + 16 * k));
    }
  }

  TARVELIN_BYTE_SHUFFLES_TARGET unsigned FrontWord() const {
    return static_cast<unsigned>(_mm_cvtsi128_si32(lanes_[0]));
  }

  TARVELIN_BYTE_SHUFFLES_TARGET void PutBack(std::size_t entry) {
    const LaneShuffles& shuffles = EntryAt(kLaneShuffles, entry);
    const __m128i first = lanes_[0];
    for (unsigned k = 0; k < kLanes; ++k) {
      __m128i moved = _mm_shuffle_epi8(lanes_[k], LoadShuffle(shuffles.own[k]));
      if (k + 1 < kLanes) {
        moved = _mm_or_si128(moved, _mm_shuffle_epi8(lanes_[k + 1], LoadShuffle(shuffles.next[k])));
      }
      if (k > 0) {
        moved = _mm_or_si128(moved, _mm_shuffle_epi8(first, LoadShuffle(shuffles.front[k])));
      }
      lanes_[k] = moved;
    }
  }

  TARVELIN_BYTE_SHUFFLES_TARGET void TakeOff() {
    MoveUp();
    ++rest_;
  }

  TARVELIN_BYTE_SHUFFLES_TARGET void PutFarBack(unsigned rank, std::uint8_t value) {
    MoveUp();
    TakeFrontAndPut(rest_, rank - kLanePlaces, value);
  }

 private:
  // Every place of the lanes one towards the front, the first of the rest
  // into the last.
  TARVELIN_BYTE_SHUFFLES_TARGET void MoveUp() {
    const __m128i last = _mm_cvtsi32_si128(rest_[0]);
    for (unsigned k = 0; k < kLanes; ++k) {
      lanes_[k] = _mm_alignr_epi8(k + 1 < kLanes ? lanes_[k + 1] : last, lanes_[k], 1);
    }
  }

  __m128i lanes_[kLanes];
  std::uint8_t* rest_;
};

TARVELIN_BYTE_SHUFFLES_TARGET void WalkByShuffles(RankWalk walk, std::span<std::uint8_t> out,
                                                  const GumpSource& source,
                                                  WalkProgress* progress) {
  ShuffledLanes lanes(walk);
  WalkAhead(walk, lanes, out, source, progress);
}

// The whole list in four registers: a rank within the first 64 places is one
// permute, a value that leaves one permute of each register; a rank further
// back goes through memory.
class PermutedLanes {
 public:
  static constexpr unsigned kPlaces = 64;
  static constexpr unsigned kRankScale = sizeof(Permute);

  // Moves from further back go through the walk's own list (so that no
  // member's address is taken and the registers stay registers).
  TARVELIN_BYTE_PERMUTES_TARGET explicit PermutedLanes(RankWalk& walk) : list_(walk.list.data()) {
    Load();
  }

  TARVELIN_BYTE_PERMUTES_TARGET unsigned FrontWord() const {
    return static_cast<unsigned>(_mm512_cvtsi512_si32(lanes_[0]));
  }

  TARVELIN_BYTE_PERMUTES_TARGET void PutBack(std::size_t entry) {
    lanes_[0] = PermuteBytes(EntryAt(kToRankPermutes, entry), lanes_[0]);
  }

  // Every place one towards the front, the last of each register from the
  // next, a zero byte after the last.
  TARVELIN_BYTE_PERMUTES_TARGET void TakeOff() {
    const __m512i one_on = _mm512_load_si512(kOneOn.from);
    for (unsigned k = 0; k < 4; ++k) {
      lanes_[k] = _mm512_permutex2var_epi8(lanes_[k], one_on,
                                           k < 3 ? lanes_[k + 1] : _mm512_setzero_si512());
    }
  }

  TARVELIN_BYTE_PERMUTES_TARGET void PutFarBack(unsigned rank, std::uint8_t value) {
    for (unsigned k = 0; k < 4; ++k) _mm512_storeu_si512(list_ + 64 * k, lanes_[k]);
    TakeFrontAndPut(list_, rank, value);
    Load();
  }

 private:
  TARVELIN_BYTE_PERMUTES_TARGET void Load() {
    for (unsigned k = 0; k < 4; ++k) lanes_[k] = _mm512_loadu_si512(list_ + 64 * k);
  }

  __m512i lanes_[4];
  std::uint8_t* list_;
};

TARVELIN_BYTE_PERMUTES_TARGET void WalkByPermutes(RankWalk walk, std::span<std::uint8_t> out,
                                                  const GumpSource& source,
                                                  WalkProgress* progress) {
  PermutedLanes lanes(walk);
  WalkAhead(walk, lanes, out, source, progress);
}

// The permute walk's codes, written by the processor that has its permutes
// and so wider registers than the baseline build's.
TARVELIN_BYTE_PERMUTES_TARGET void CodeByPermutes(std::span<const std::uint8_t> ranks,
                                                  std::uint16_t* codes) {
  CodeEach(ranks, codes, StepsAhead<PermutedLanes>::kCoding);
}

#endif

RankCoding CodingFor([[maybe_unused]] ListMoves moves) {
#ifdef TARVELIN_BYTE_SHUFFLES
  if (moves == ListMoves::kByShuffles) return StepsAhead<ShuffledLanes>::kCoding;
  if (moves == ListMoves::kByPermutes) return StepsAhead<PermutedLanes>::kCoding;
#endif
  return {};
}

}  // namespace

void CodeRanks(std::span<const std::uint8_t> ranks, std::uint16_t* codes, ListMoves moves) {
#ifdef TARVELIN_BYTE_SHUFFLES
  if (moves == ListMoves::kByPermutes) {
    CodeByPermutes(ranks, codes);
    return;
  }
#endif
  CodeEach(ranks, codes, CodingFor(moves));
}

std::uint16_t GoneCode(ListMoves moves) { return CodingFor(moves).Code(RankWalk::kGone); }

void WalkRanks(const RankWalk& walk, std::span<std::uint8_t> out, const GumpSource& source,
               [[maybe_unused]] ListMoves moves, WalkProgress* progress) {
#ifdef TARVELIN_BYTE_SHUFFLES
  if (moves == ListMoves::kByShuffles) {
    WalkByShuffles(walk, out, source, progress);
    return;
  }
  if (moves == ListMoves::kByPermutes) {
    WalkByPermutes(walk, out, source, progress);
    return;
  }
#endif
  WalkInWords(walk, out, source, progress);
}

}  // namespace tarvelin

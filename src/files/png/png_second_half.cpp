// SPDX-License-Identifier: MIT
#include "files/png/png_second_half.h"

#include <isa-l/igzip_lib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <new>

#include "files/png/png_block_search.h"

namespace tarvelin {

namespace {

constexpr std::size_t kWindow = std::size_t{1} << 15;
constexpr std::size_t kChecksumBytes = 4;

// Input handed to ISA-L at once, so that a stop is seen soon.
constexpr std::size_t kInputPerCall = std::size_t{256} << 10;

// How far after the middle a block's start is looked for, and how many places
// that read as one are tried: blocks with their own codes come every few tens of
// KiB, and the caller may wait for the search.
constexpr std::uint64_t kSearchBytes = std::uint64_t{64} << 10;
constexpr int kTries = 4;

// Output that may depend on the 32 KiB before the half: data that still copies
// from before the half this far on holds long repeats, and inflates fast anyway.
constexpr std::size_t kMostDependent = std::size_t{256} << 10;
constexpr std::size_t kFirstRound = std::size_t{64} << 10;

// The share of the stream the caller inflates: half, as the caller also walks
// the chunks and sums what it makes, while the thread first looks for its start.
constexpr double kFirstShare = 0.5;

constexpr std::uint32_t kAdlerModulus = 65521;

// The three stand-ins for the 32 KiB before the half: a byte copied from place
// i reads i's low byte from the first, its high byte from the second, and the
// first's complement from the third, which tells it from a literal.
using Window = std::array<std::uint8_t, kWindow>;

template <typename ByteOf>
Window StandIn(ByteOf byte_of) {
  Window window;
  for (std::size_t i = 0; i < kWindow; ++i) window[i] = static_cast<std::uint8_t>(byte_of(i));
  return window;
}

}  // namespace

// One inflation of the stream from a bit on, with a stand-in for what came before.
class PngSecondHalfInflater::Inflation {
 public:
  enum class Outcome { kRoomUsed, kEnded, kFailed };

  Inflation(const PngSecondHalfInflater& owner, std::uint64_t start_bit, const Window& before,
            std::uint8_t* out)
      : owner_(owner), state_(std::make_unique<inflate_state>()), out_(out) {
    isal_inflate_init(state_.get());
    state_->crc_flag = ISAL_DEFLATE;
    isal_inflate_set_dict(state_.get(), const_cast<std::uint8_t*>(before.data()), kWindow);
    const std::uint64_t byte = start_bit / 8;
    while (owner_.piece_starts_[piece_ + 1] <= byte) ++piece_;
    const std::span<const std::uint8_t> piece = owner_.stream_[piece_];
    const std::size_t offset = byte - owner_.piece_starts_[piece_];
    state_->read_in = piece[offset] >> (start_bit % 8);
    state_->read_in_length = static_cast<std::int32_t>(8 - start_bit % 8);
    left_in_piece_ = piece.subspan(offset + 1);
  }

  std::size_t Produced() const { return produced_; }

  // Where the deflate data ended, once kEnded: the bit after its last.
  std::uint64_t EndBit() const {
    const std::uint64_t next_byte = owner_.piece_starts_[piece_] + owner_.stream_[piece_].size() -
                                    left_in_piece_.size() - state_->avail_in;
    return next_byte * 8 - static_cast<std::uint64_t>(state_->read_in_length);
  }

  // Inflates until `until` bytes are out, the deflate data ends or fails, or stop.
  Outcome To(std::size_t until, const std::atomic<bool>& stop) {
    inflate_state& state = *state_;
    while (produced_ < until) {
      if (stop.load(std::memory_order_relaxed)) return Outcome::kFailed;
      if (state.avail_in == 0) {
        while (left_in_piece_.empty()) {
          if (++piece_ == owner_.stream_.size()) {
            --piece_;
            return Outcome::kFailed;
          }
          left_in_piece_ = owner_.stream_[piece_];
        }
        const std::size_t input = std::min(left_in_piece_.size(), kInputPerCall);
        state.next_in = const_cast<std::uint8_t*>(left_in_piece_.data());
        state.avail_in = static_cast<std::uint32_t>(input);
        left_in_piece_ = left_in_piece_.subspan(input);
      }
      const std::uint32_t input = state.avail_in;
      const auto room =
          static_cast<std::uint32_t>(std::min<std::size_t>(until - produced_, UINT32_MAX));
      state.next_out = out_ + produced_;
      state.avail_out = room;
      if (isal_inflate(&state) != ISAL_DECOMP_OK) return Outcome::kFailed;
      produced_ += room - state.avail_out;
      if (state.block_state == ISAL_BLOCK_FINISH) return Outcome::kEnded;
      if (state.avail_in == input && state.avail_out == room) return Outcome::kFailed;
    }
    return Outcome::kRoomUsed;
  }

 private:
  const PngSecondHalfInflater& owner_;
  std::unique_ptr<inflate_state> state_;
  std::uint8_t* const out_;
  std::size_t produced_ = 0;
  std::size_t piece_ = 0;
  std::span<const std::uint8_t> left_in_piece_;
};

PngSecondHalfInflater::PngSecondHalfInflater(std::vector<std::span<const std::uint8_t>> stream,
                                             std::size_t raw_bytes)
    : stream_(std::move(stream)), raw_bytes_(raw_bytes) {
  for (const auto& piece : stream_) {
    piece_starts_.push_back(stream_bytes_);
    stream_bytes_ += piece.size();
  }
  piece_starts_.push_back(stream_bytes_);
  search_from_byte_ = static_cast<std::uint64_t>(static_cast<double>(stream_bytes_) * kFirstShare);
  half_ = AllocateImageBytes(raw_bytes_);
  if (!half_) throw std::bad_alloc();
  thread_ = std::thread([this] { Run(); });
}

PngSecondHalfInflater::~PngSecondHalfInflater() {
  stop_.store(true, std::memory_order_relaxed);
  thread_.join();
}

std::optional<std::uint64_t> PngSecondHalfInflater::TakeStart() {
  phase_.wait(kLooking, std::memory_order_acquire);
  if (phase_.load(std::memory_order_acquire) == kFound) return start_bit_;
  return std::nullopt;
}

std::optional<PngSecondHalfInflater::End> PngSecondHalfInflater::Finish(
    std::span<const std::uint8_t> out, std::size_t before) {
  done_.wait(false, std::memory_order_acquire);
  if (!ended_ || before > out.size() || out.size() - before != produced_) return std::nullopt;
  // The checksum was taken over the stand-ins; each byte i of n adds itself to
  // its first sum, and n - i times itself to its second.
  std::uint64_t first_sum = adler32_ & 0xFFFF;
  std::uint64_t second_sum = adler32_ >> 16;
  for (const Copy& copy : copies_) {
    if (before + copy.window < kWindow) return std::nullopt;
    const std::uint64_t change =
        kAdlerModulus + out[before - kWindow + copy.window] - half_[copy.at];
    first_sum = (first_sum + change) % kAdlerModulus;
    second_sum = (second_sum + (produced_ - copy.at) % kAdlerModulus * change) % kAdlerModulus;
  }
  return End{static_cast<std::uint32_t>(second_sum << 16 | first_sum), checksum_};
}

void PngSecondHalfInflater::WriteInto(std::span<std::uint8_t> out, std::size_t before,
                                      const std::function<void(std::size_t)>& written) {
  // The copies all lie in the first piece.
  for (std::size_t at = 0; at < produced_; at += kMostDependent) {
    const std::size_t size = std::min(kMostDependent, produced_ - at);
    std::memcpy(out.data() + before + at, half_.get() + at, size);
    if (at == 0) {
      for (const Copy& copy : copies_) out[before + copy.at] = out[before - kWindow + copy.window];
    }
    written(before + at + size);
  }
}

std::optional<std::uint8_t> PngSecondHalfInflater::StreamByte(std::uint64_t at) const {
  const auto piece = std::upper_bound(piece_starts_.begin(), piece_starts_.end(), at);
  if (piece == piece_starts_.end()) return std::nullopt;
  const std::size_t index = static_cast<std::size_t>(piece - piece_starts_.begin()) - 1;
  return stream_[index][at - piece_starts_[index]];
}

void PngSecondHalfInflater::Run() {
  try {
    const std::uint64_t search_to = search_from_byte_ + kSearchBytes;
    int tries = 0;
    for (std::size_t piece = 0; piece < stream_.size() && tries < kTries; ++piece) {
      const std::uint64_t piece_start = piece_starts_[piece];
      if (piece_starts_[piece + 1] <= search_from_byte_) continue;
      if (piece_start >= search_to) break;
      std::uint64_t from = (std::max(search_from_byte_, piece_start) - piece_start) * 8;
      while (tries < kTries && !stop_.load(std::memory_order_relaxed)) {
        const std::optional<std::uint64_t> header = FindDynamicBlockHeader(stream_[piece], from);
        if (!header) break;
        ++tries;
        if (InflateFrom(piece_start * 8 + *header)) {
          tries = kTries;
          break;
        }
        from = *header + 1;
      }
    }
  } catch (const std::bad_alloc&) {
    // Without memory for the stand-ins' output the caller inflates on its own.
  }
  if (phase_.load(std::memory_order_relaxed) == kLooking) {
    phase_.store(kGaveUp, std::memory_order_release);
    phase_.notify_all();
  }
  done_.store(true, std::memory_order_release);
  done_.notify_all();
}

// Inflates from start_bit on, if a block starts there as far as can be told:
// true once it has, or where no other place is worth trying.
bool PngSecondHalfInflater::InflateFrom(std::uint64_t start_bit) {
  static const Window low = StandIn([](std::size_t i) { return i; });
  static const Window high = StandIn([](std::size_t i) { return i >> 8; });
  static const Window inverted = StandIn([](std::size_t i) { return ~i; });
  const std::size_t most_dependent = std::min(kMostDependent, raw_bytes_);
  const std::unique_ptr<std::uint8_t[]> high_out(new std::uint8_t[most_dependent]);
  const std::unique_ptr<std::uint8_t[]> inverted_out(new std::uint8_t[most_dependent]);
  Inflation half(*this, start_bit, low, half_.get());
  Inflation high_half(*this, start_bit, high, high_out.get());
  Inflation inverted_half(*this, start_bit, inverted, inverted_out.get());

  copies_.clear();
  std::size_t looked_at = 0;
  std::size_t independent_from = 0;  // the bytes from here on copy nothing from before
  std::size_t round = kFirstRound;
  Inflation::Outcome outcome = Inflation::Outcome::kRoomUsed;
  for (;;) {
    const std::size_t until = std::min(round, most_dependent);
    outcome = half.To(until, stop_);
    if (outcome == Inflation::Outcome::kFailed || high_half.To(until, stop_) != outcome ||
        inverted_half.To(until, stop_) != outcome || high_half.Produced() != half.Produced() ||
        inverted_half.Produced() != half.Produced()) {
      return false;
    }
    const std::uint8_t* const low_bytes = half_.get();
    for (; looked_at < half.Produced(); ++looked_at) {
      if (low_bytes[looked_at] == inverted_out[looked_at]) continue;
      copies_.push_back(
          {static_cast<std::uint32_t>(looked_at),
           static_cast<std::uint16_t>(low_bytes[looked_at] | (high_out[looked_at] << 8))});
      independent_from = looked_at + 1;
    }
    if (outcome == Inflation::Outcome::kEnded || half.Produced() - independent_from >= kWindow) {
      break;
    }
    // Copies from before the half that go on this far: inflating the half
    // costs more than it saves.
    if (until == most_dependent) return true;
    round *= 2;
  }

  start_bit_ = start_bit;
  phase_.store(kFound, std::memory_order_release);
  phase_.notify_all();
  if (outcome != Inflation::Outcome::kEnded) outcome = half.To(raw_bytes_, stop_);
  if (outcome != Inflation::Outcome::kEnded) return true;
  produced_ = half.Produced();
  const std::uint64_t checksum_at = (half.EndBit() + 7) / 8;
  std::uint32_t checksum = 0;
  for (std::size_t i = 0; i < kChecksumBytes; ++i) {
    const std::optional<std::uint8_t> byte = StreamByte(checksum_at + i);
    if (!byte) return true;
    checksum = (checksum << 8) | *byte;
  }
  checksum_ = checksum;
  adler32_ = isal_adler32(1, half_.get(), produced_);
  ended_ = true;
  return true;
}

}  // namespace tarvelin

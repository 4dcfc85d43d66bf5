// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "files/png/png_inflate.h"

struct inflate_state;

namespace tarvelin {

// Inflates the second half of a zlib stream on a thread of its own while the
// caller inflates the first, so that the stream takes about half as long.
//
// Deflate cannot be entered at an arbitrary place: the thread looks from the
// middle of the stream on for a place that reads as the header of a block with
// its own codes, and inflates from there without the 32 KiB before it, three
// times over with different stand-ins for them, until its last 32 KiB no longer
// depend on them; the three tell which of its bytes are copies of which of the
// missing ones. It then goes on alone to the stream's end, into a buffer of its
// own. The caller, inflating from the start, stops at that place and checks that
// a block really starts there; only then is the half taken, its copies filled in
// from the caller's own last 32 KiB. Whatever goes wrong in the half, or when no
// block starts at its place, the caller just goes on inflating itself, so that
// the outcome is always that of inflating the stream whole.
class PngSecondHalfInflater {
 public:
  // stream: the zlib stream's pieces in order (all of it the file holds, the
  // header first), valid until the inflater is gone; raw_bytes: the size the
  // stream inflates to. Starts the thread: raises std::system_error when none can
  // be had, std::bad_alloc without memory for the half.
  PngSecondHalfInflater(std::vector<std::span<const std::uint8_t>> stream, std::size_t raw_bytes);
  // Stops the thread where it is and waits for it.
  ~PngSecondHalfInflater();
  PngSecondHalfInflater(const PngSecondHalfInflater&) = delete;
  PngSecondHalfInflater& operator=(const PngSecondHalfInflater&) = delete;

  // The stream byte from which the place is looked for: the caller calls
  // TakeStart() before it inflates past it.
  std::uint64_t SearchFrom() const { return search_from_byte_; }

  // The stream bit where the half starts: waits until the thread has found a
  // place that inflates, or gave up (nullopt). The search is bounded, and
  // normally done long before the caller has inflated up to it.
  std::optional<std::uint64_t> TakeStart();

  // The end of the half, for a caller that has inflated the first `before`
  // bytes of out and stands at a block's start at TakeStart()'s bit: waits for
  // the thread. nullopt unless the half ended the stream with exactly out's rest
  // and was followed by the four bytes of a checksum.
  struct End {
    std::uint32_t adler32;   // of the half, its copies from before it made
    std::uint32_t checksum;  // the stream's, after the half
  };
  std::optional<End> Finish(std::span<const std::uint8_t> out, std::size_t before);

  // Once Finish has given an end: writes the half into out's rest in pieces,
  // calling written(n) as soon as out's first n bytes are final.
  void WriteInto(std::span<std::uint8_t> out, std::size_t before,
                 const std::function<void(std::size_t)>& written);

  // For a caller that found no block's start at TakeStart()'s bit: stops the thread.
  void Abandon() { stop_.store(true, std::memory_order_relaxed); }

 private:
  // A byte of the half's start that copies the byte at window (0..32767) of the
  // 32 KiB before the half.
  struct Copy {
    std::uint32_t at;
    std::uint16_t window;
  };
  class Inflation;

  void Run();
  bool InflateFrom(std::uint64_t start_bit);
  std::optional<std::uint8_t> StreamByte(std::uint64_t at) const;

  const std::vector<std::span<const std::uint8_t>> stream_;
  std::vector<std::uint64_t> piece_starts_;  // the stream byte of each piece
  std::uint64_t stream_bytes_ = 0;
  const std::size_t raw_bytes_;
  std::uint64_t search_from_byte_ = 0;
  PngImageBytes half_;

  enum Phase : int { kLooking, kFound, kGaveUp };
  std::atomic<int> phase_{kLooking};
  std::uint64_t start_bit_ = 0;  // once kFound
  std::atomic<bool> stop_{false};
  std::atomic<bool> done_{false};
  // Once done_:
  bool ended_ = false;
  std::size_t produced_ = 0;
  std::uint32_t checksum_ = 0;
  std::uint32_t adler32_ = 0;  // of the half as inflated, with the stand-ins' bytes
  std::vector<Copy> copies_;

  std::thread thread_;  // last: it starts with everything above in place
};

}  // namespace tarvelin

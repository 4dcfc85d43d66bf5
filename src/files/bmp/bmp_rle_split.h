// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "files/byte_source.h"

namespace tarvelin {

// The stored rows of one RLE image shared out between two threads: the first
// decodes from the first row on, until the second claims the rows from some row
// on, which it may do only while the first has not reached that row.
class RleRowSplit {
 public:
  // The codes start at offset in the file.
  RleRowSplit(std::int64_t height, std::uint64_t offset) : height_(height), first_offset_(offset) {}

  std::int64_t Height() const { return height_; }

  // The first thread's side: it goes on to row. Returns the row it is to stop
  // before: the height, or the row claimed.
  std::int64_t Enter(std::int64_t row);
  // The first thread's side: it has ended its codes. Returns the row to stop
  // before, as Enter does; nothing can be claimed afterwards.
  std::int64_t Close() { return Enter(height_); }
  // The first thread's side: it has read the codes up to offset.
  void Passed(std::uint64_t offset) { first_offset_.store(offset, std::memory_order_relaxed); }

  // The second thread's side: the row the first has gone on to, or the height
  // once it has ended or the rows are claimed.
  std::int64_t FirstRow() const;
  // The second thread's side: claims the rows from row on. False when the first
  // has reached row, or rows were claimed before.
  bool Claim(std::int64_t row);
  // The second thread's side: how far the first has read the codes, lately.
  std::uint64_t FirstOffset() const { return first_offset_.load(std::memory_order_relaxed); }

 private:
  const std::int64_t height_;
  // The first thread's row, or -1 - the row claimed.
  std::atomic<std::int64_t> state_{0};
  std::atomic<std::uint64_t> first_offset_;
};

// Where the claimed rows start: the code after the end of line before `row`.
struct RleRowStart {
  std::uint64_t offset;
  std::int64_t row;
};

// The second thread's work before decoding: reads the codes from offset, the
// first's, and claims the rows after an end of line once there are as many
// bytes of the file after it as between the first thread and it: the work is
// in the codes, which some rows have many more of than others. Nothing is
// claimed when the codes or the rows end, or the first thread does, before that.
std::optional<RleRowStart> ClaimRowsAhead(ByteSource& file, std::uint64_t offset, bool rle4,
                                          RleRowSplit& split);

}  // namespace tarvelin

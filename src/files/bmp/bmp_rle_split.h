// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "files/byte_source.h"

namespace tarvelin {

// Where a stretch of rows starts: the code after the end of line before `row`.
struct RleRowStart {
  std::uint64_t offset;
  std::int64_t row;
};

// Rows from start.row to end, whose codes lie between start.offset and
// end_offset.
struct RleRowStretch {
  RleRowStart start;
  std::int64_t end;
  std::uint64_t end_offset;
};

// The rows of one RLE image that one of two threads decodes: from the row it is
// on to the row it is to stop before. The other thread, done with its own, may
// take the rows from some row on that this one has not reached, and this one
// then stops there; each thread is the only one to take from the other's.
class RleRowShare {
 public:
  // Nothing taken yet.
  explicit RleRowShare(std::int64_t height) : height_(height), rows_(Pack(height, height)) {}

  // The owner's side: takes the rows of stretch.
  void Take(const RleRowStretch& stretch);
  // The owner's side: it goes on to row. Returns the row it is to stop before.
  std::int64_t Enter(std::int64_t row);
  // The owner's side: it has read the codes up to offset, on the row entered last.
  void Passed(std::uint64_t offset);
  // The owner's side: it has ended its codes. Returns the row to stop before, as
  // Enter does; nothing can be taken afterwards.
  std::int64_t Close() { return Enter(height_); }

  // The other side: the rows the owner has yet to decode, from the row it is on;
  // none once it has ended its codes.
  RleRowStretch Left() const;
  // The other side: how far the owner has read the codes, lately.
  std::uint64_t Offset() const { return position_offset_.load(std::memory_order_relaxed); }
  // The other side: the owner's row, lately.
  std::int64_t Row() const { return Unpacked(rows_.load(std::memory_order_relaxed)).row; }
  // The other side: takes the rows from at.row to end, the end of what Left()
  // gave. False when the owner has reached that row, or it is not before end.
  bool Claim(RleRowStart at, std::int64_t end);

 private:
  struct Rows {
    std::int64_t row;
    std::int64_t end;
  };
  // Rows fit in 32 bits (an image's height is an int), so both go in one word
  // and change together.
  static std::uint64_t Pack(std::int64_t row, std::int64_t end) {
    return static_cast<std::uint64_t>(row) << 32 | static_cast<std::uint32_t>(end);
  }
  static Rows Unpacked(std::uint64_t rows) {
    return {static_cast<std::int64_t>(rows >> 32), static_cast<std::int64_t>(rows & 0xFFFFFFFFu)};
  }

  const std::int64_t height_;
  std::int64_t entered_ = 0;  // the owner's own
  std::atomic<std::uint64_t> rows_;
  std::atomic<std::uint64_t> end_offset_{0};
  // The place Passed() gives, with the count of its writes, odd during one: the
  // other side reads offset and row until they are of one write.
  std::atomic<std::uint32_t> position_version_{0};
  std::atomic<std::uint64_t> position_offset_{0};
  std::atomic<std::int64_t> position_row_{0};
};

// The work of a thread whose own rows are done: reads the codes of the other's
// rows from where it has lately got to, and claims the rows after an end of
// line once there are as many bytes of those rows' codes after it as between
// the other and it. Nothing is claimed when the codes, the rows or the other
// end first.
std::optional<RleRowStretch> ClaimRowsAhead(ByteSource& file, bool rle4, RleRowShare& other);

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "files/byte_source.h"

namespace tarvelin {

// The second byte of a code whose first is 0; from 3 on, an absolute run.
enum RleEscape : std::uint8_t { kRleEndOfLine = 0, kRleEndOfBitmap = 1, kRleDelta = 2 };

// The longest code: an absolute run of 255 pixels of 8 bits, padded to 16 bits.
inline constexpr std::size_t kLongestRleCode = 2 + 256;

// The bytes of an absolute run of `count` pixels after its two code bytes,
// padded to a whole 16-bit word.
inline std::size_t RleAbsoluteBytes(int count, bool rle4) {
  const std::size_t bytes = rle4 ? (count + 1) / 2 : count;
  return (bytes + 1) / 2 * 2;
}

// The codes of RLE pixel data from an offset of the file on, read a piece at a
// time: the code at the front lies whole in Ahead() unless the file ends inside
// it.
class RleCodeReader {
 public:
  RleCodeReader(ByteSource& file, std::uint64_t offset)
      : file_(file),
        piece_bytes_(std::max(file.PieceSize(), kLongestRleCode)),
        piece_start_(offset) {
    ReadPiece();
  }

  // The bytes from the front code on: at least a longest code's, unless the
  // file ends first.
  std::span<const std::uint8_t> Ahead() {
    if (!last_piece_ && piece_.size() < at_ + kLongestRleCode) {
      piece_start_ += at_;
      at_ = 0;
      ReadPiece();
    }
    return at_ < piece_.size() ? piece_.subspan(at_) : std::span<const std::uint8_t>{};
  }

  // Passes over bytes of the codes; an absolute run cut short by the file's end
  // carries the front past it.
  void Skip(std::size_t bytes) { at_ += bytes; }

  // Where the front code lies in the file.
  std::uint64_t Offset() const { return piece_start_ + at_; }

 private:
  void ReadPiece() {
    piece_ = file_.ReadUpTo(piece_start_, piece_bytes_);
    last_piece_ = piece_.size() < piece_bytes_;
  }

  ByteSource& file_;
  std::size_t piece_bytes_;
  std::uint64_t piece_start_;
  std::span<const std::uint8_t> piece_;
  bool last_piece_ = false;
  std::size_t at_ = 0;
};

}  // namespace tarvelin

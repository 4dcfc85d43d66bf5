// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

struct inflate_state;

namespace tarvelin {

// Inflates the zlib stream of the image data, the whole of its "IDAT" run
// joined, into out, whose size is the exact size of the data, in one call of
// ISA-L's one-shot inflate: the streaming inflater below copies 32 KiB of
// history in and out of its own buffer at every piece, which for a small image
// costs more than joining the pieces. Returns whether the stream held exactly
// out.size() bytes and their right checksum. Never writes outside out.
bool InflateWholeImageData(std::span<const std::uint8_t> stream, std::span<std::uint8_t> out);

// Inflates the zlib stream of the image data into out, whose size is the exact
// size of the data, as the pieces of its "IDAT" run arrive, with ISA-L, which
// refuses what zlib refuses. (libdeflate, the faster on data that compresses
// far, takes some streams that zlib refuses, such as the length codes 286 and 287
// of a fixed-code block.) The checksum is left to the caller: summing data that
// compresses far takes nearly half as long as inflating it, and another thread
// can do it as the rows are built. Never writes outside out.
class PngFastInflater {
 public:
  explicit PngFastInflater(std::span<std::uint8_t> out);
  ~PngFastInflater();
  PngFastInflater(const PngFastInflater&) = delete;
  PngFastInflater& operator=(const PngFastInflater&) = delete;

  // Takes the next piece of the stream; false once Finish() gives nothing
  // whatever follows. Pieces after the stream's end are passed over.
  bool Feed(std::span<const std::uint8_t> piece);

  // How many bytes of out have been inflated so far: all of them are final, and
  // none past them are looked at again but the 32 KiB before the last.
  std::size_t Produced() const { return produced_; }

  // Once the run has ended: the checksum that follows the deflate data, where
  // that data is valid and makes exactly out.size() bytes; nothing otherwise.
  // The caller holds it to the Adler-32 of out.
  std::optional<std::uint32_t> Finish();

 private:
  // ISA-L holds back at most its buffer of input and 64 bits: the most of the
  // stream's last bytes that it can have taken past the deflate data's end.
  static constexpr std::size_t kTakenKept = 512;

  bool FeedIsal(std::span<const std::uint8_t> piece);
  // Keeps the last bytes ISA-L took, and gathers the checksum's from them once
  // the deflate data has ended.
  void KeepTaken(std::span<const std::uint8_t> taken);
  bool GatherTakenChecksum();
  void TakeChecksum(std::span<const std::uint8_t> piece);

  std::span<std::uint8_t> out_;
  std::uint8_t header_[2] = {};
  std::size_t header_held_ = 0;
  bool failed_ = false;
  std::size_t produced_ = 0;
  std::unique_ptr<inflate_state> isal_;
  bool ended_ = false;
  std::uint64_t fed_ = 0;  // bytes of the stream taken, the header's included
  std::array<std::uint8_t, kTakenKept> taken_{};  // byte i of the stream at i % kTakenKept
  std::array<std::uint8_t, 4> checksum_{};
  std::size_t checksum_held_ = 0;
};

}  // namespace tarvelin

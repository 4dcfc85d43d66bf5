// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct inflate_state;

namespace tarvelin {

// How the fast path's inflate of the image data went once its run of chunks ended.
enum class FastInflate {
  kDone,               // exactly out.size() bytes, valid to the checksum
  kBadChecksum,        // exactly out.size() bytes, then a checksum that does not match them
  kCutBeforeChecksum,  // exactly out.size() bytes, then the run ends before the checksum
  kUndecided,          // anything else: invalid data, too little or too much of it
};

// Which library inflates. ISA-L streams, and is the faster where much of the data
// is literals; libdeflate is the faster on data that compresses far, but takes
// the stream in one piece.
enum class FastInflateEngine { kIsal, kLibdeflate };

// The engine for a zlib stream of at most compressed_bytes that inflates to
// raw_bytes. in_memory: whether the stream's pieces stay valid until Finish (the
// whole file is in memory); libdeflate is chosen only then, so that a file read
// in pieces is never held whole. rows_overlap: whether a streaming inflate would
// have the rows built on a second thread meanwhile; libdeflate is then never
// chosen, as its one call leaves the rows to a pass of their own afterwards,
// which costs more than it saves.
FastInflateEngine ChooseFastInflateEngine(std::uint64_t compressed_bytes, std::uint64_t raw_bytes,
                                          bool in_memory, bool rows_overlap);

// Inflates the zlib stream of the image data into out, whose size is the exact
// size of the data, as the pieces of its "IDAT" run arrive. Never writes outside
// out; what out holds is defined only when Finish() returns kDone.
class PngFastInflater {
 public:
  PngFastInflater(std::span<std::uint8_t> out, FastInflateEngine engine);
  ~PngFastInflater();
  PngFastInflater(const PngFastInflater&) = delete;
  PngFastInflater& operator=(const PngFastInflater&) = delete;

  // Takes the next piece of the stream; false once the outcome is kUndecided
  // whatever follows. Pieces after the stream's end are passed over. With
  // libdeflate the pieces must stay valid until Finish.
  bool Feed(std::span<const std::uint8_t> piece);

  // How many bytes of out have been inflated so far: all of them are final, and
  // none past them are looked at again but the 32 KiB before the last.
  std::size_t Produced() const { return produced_; }

  // The outcome, once the run has ended; the inflater is then spent.
  FastInflate Finish();

 private:
  bool FeedIsal(std::span<const std::uint8_t> piece);
  FastInflate FinishLibdeflate();

  std::span<std::uint8_t> out_;
  FastInflateEngine engine_;
  std::uint8_t header_[2] = {};
  std::size_t header_held_ = 0;
  bool failed_ = false;
  bool bad_checksum_ = false;
  std::size_t produced_ = 0;
  std::unique_ptr<inflate_state> isal_;
  bool ended_ = false;
  std::vector<std::span<const std::uint8_t>> pieces_;  // libdeflate's, after the header
};

}  // namespace tarvelin

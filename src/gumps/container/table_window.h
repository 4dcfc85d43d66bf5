// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "gumps/container/gump_file.h"

namespace tarvelin {

// The bytes of a file's block tables, read in file order through one buffer
// that is reused from read to read. Each read takes at least a window's bytes,
// so that a block's header and table come in one read; once the tables are
// known to lie one after another, windows are wide and the system is asked for
// the next one while the caller works through this one.
class TableWindow {
 public:
  // Reads of file, each at least window bytes (as far as the file goes).
  TableWindow(const GumpFile& file, std::int64_t window) : file_(file), window_(window) {}

  // The count bytes from offset, which must lie within the file (Holds); valid
  // until the next call. Raises "Stream read error" when reading fails.
  std::span<const std::uint8_t> Bytes(std::int64_t offset, std::int64_t count);

  // Makes the reads to come at least window bytes, each followed by advice to
  // fetch the next window.
  void Widen(std::int64_t window);

 private:
  const GumpFile& file_;
  std::int64_t window_;
  std::int64_t start_ = 0;  // where buffer_ was read from
  std::vector<std::uint8_t> buffer_;
  bool read_ahead_ = false;       // whether to advise the next window (Widen)
  std::int64_t advised_end_ = 0;  // the end of what the system was told to fetch
};

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "gumps/container/table_window.h"

#include <algorithm>

namespace tarvelin {

// Serves table bytes from one buffer, refilling it from the requested offset when the request is
// not wholly inside; Widen makes later refills larger.
std::span<const std::uint8_t> TableWindow::Bytes(std::int64_t offset, std::int64_t count) {
  const auto held = static_cast<std::int64_t>(buffer_.size());
  if (offset < start_ || offset - start_ > held || count > held - (offset - start_)) {
    const auto size = static_cast<std::int64_t>(file_.Size());
    // Cut at the file's end: with a window of 100, 12 bytes asked for at 950 of 1000 read 50.
    const std::int64_t length = std::min(std::max(count, window_), size - offset);
    buffer_.resize(static_cast<std::size_t>(length));
    file_.ReadAt(offset, buffer_.size(), buffer_.data());
    start_ = offset;
    const std::int64_t end = offset + length;
    if (read_ahead_ && end < size && end > advised_end_) {
      file_.AdviseWillNeed(end, std::min(window_, size - end));
      advised_end_ = end + window_;
    }
  }
  return std::span<const std::uint8_t>(buffer_).subspan(static_cast<std::size_t>(offset - start_),
                                                        static_cast<std::size_t>(count));
}

void TableWindow::Widen(std::int64_t window) {
  // A smaller value leaves the window as it is but still turns the advice on.
  window_ = std::max(window_, window);
  read_ahead_ = true;
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "gumps/write/container_change.h"

#include <algorithm>
#include <ranges>

namespace tarvelin {

// Keeps a log of writes to locked files from which they can be reversed. Step numbers each write
// and flush and calls the seam before the file is touched; Write logs what it is about to cover,
// and Undo goes through the log backwards.
void ContainerChange::Step() {
  ++steps_;
  if (seam_) seam_(steps_);
}

void ContainerChange::Write(LockedFile& file, std::uint64_t offset,
                            std::span<const std::uint8_t> bytes) {
  Step();
  // An offset beyond size would wrap the subtraction below. Writing 10 bytes at 96 into a file of
  // 100 saves 4 old bytes; the other 6 vanish when Undo truncates to 100.
  const std::uint64_t size = file.Size();
  // Remembered before the write, so that a write that fails part-way is undone too.
  std::vector<std::uint8_t> old_bytes(
      static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size(), size - offset)));
  file.ReadAt(offset, old_bytes);
  // Keeps a pointer, so file must outlive its use by Undo.
  written_.push_back({&file, offset, std::move(old_bytes), size});
  file.WriteAt(offset, bytes);
}

std::uint64_t ContainerChange::Append(LockedFile& file, std::span<const std::uint8_t> bytes) {
  const std::uint64_t end = file.Size();
  Write(file, end, bytes);
  return end;
}

void ContainerChange::Flush(LockedFile& file) {
  Step();
  file.Flush();
}

bool ContainerChange::Undo() noexcept {
  bool undone = true;
  for (Written& written : std::views::reverse(written_)) {
    try {
      written.file->WriteAt(written.offset, written.old_bytes);
      written.file->Truncate(written.old_size);
    } catch (...) {
      undone = false;
    }
  }
  for (Written& written : written_) {
    try {
      written.file->Flush();
    } catch (...) {
      undone = false;
    }
  }
  written_.clear();
  return undone;
}

}  // namespace tarvelin

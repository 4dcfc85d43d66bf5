// SPDX-License-Identifier: MIT
#include "app/features/file_watch/unfinished_bmp.h"

#include <cstdint>
#include <vector>

#include "base/byte_order.h"
#include "base/error.h"
#include "base/file_bytes.h"
#include "files/bmp/bmp_reader.h"

namespace tarvelin {

namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::uint64_t kFileSizeOffset = 2;

}  // namespace

bool IsUnfinishedBmp(const std::string& path) {
  try {
    const FileBytes file(path);
    const std::vector<std::uint8_t> head = file.ReadHead(kBmpHeadBytes);
    if (head.size() < kFileHeaderBytes || head[0] != 'B' || head[1] != 'M') return false;
    if (ReadUint32Le(head, kFileSizeOffset) > file.Size()) return true;
    // Run-length codes tell their end only as they are read: the file size decides those.
    const std::uint64_t used = BmpBytesUsed(head);
    return used != UINT64_MAX && used > file.Size();
  } catch (const Error&) {
    return false;
  }
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "colour/hue_table.h"

#include <algorithm>
#include <filesystem>

#include "base/byte_order.h"
#include "base/file_bytes.h"
#include "base/program_path.h"
#include "base/utf8_path.h"

namespace tarvelin {

void HueTable::LoadHues(const std::string& path) {
  std::error_code missing;
  if (!std::filesystem::exists(Utf8Path(path), missing)) {
    loaded_ = false;
    return;
  }
  const FileBytes file(path);
  // Hue numbers are taken modulo 16384, so no number reaches past block 2048;
  // the rest of a larger file is never read.
  const std::uint64_t block_count = std::min(file.Size() / sizeof(THueGroup), kMaxHueGroups);
  // Value-initialised: bytes a short read misses stay 0.
  std::vector<THueGroup> groups(block_count);
  file.ReadAt(0,
              {reinterpret_cast<std::uint8_t*>(groups.data()), groups.size() * sizeof(THueGroup)});
  groups_ = std::move(groups);
  loaded_ = true;
}

ColorWord15 HueTable::HueColor(std::int32_t n, std::int32_t i) const {
  if (n < 1 || n > HueCount() || i < 0) return 0;
  if (i > 31) i = 31;
  const std::int32_t k = n - 1;
  const ColorWord15& word = groups_[k / 8].Entries[k % 8].Colors[i];
  // The word holds the file's bytes; decoding them here keeps the host's byte order out.
  return ReadUint16Le({reinterpret_cast<const std::uint8_t*>(&word), sizeof word}, 0);
}

std::string HueTable::HueName(std::int32_t n) const {
  if (n < 1 || n > HueCount()) return {};
  const std::int32_t k = n - 1;
  const char(&bytes)[20] = groups_[k / 8].Entries[k % 8].Name;
  std::string name;
  // The file pads names with zero bytes but does not always end them with one.
  for (const char byte : bytes) {
    if (byte == 0) break;
    const auto code = static_cast<unsigned char>(byte);
    name += code >= 0x20 && code < 0x7F ? byte : '?';
  }
  return name;
}

std::string ProgramHuesPath() {
  std::error_code error;
  const std::filesystem::path exe = ProgramPath(error);
  // Without the program's own path there is no folder to look in; never fall back to the working
  // directory.
  if (error || exe.empty()) return {};
  return (exe.parent_path() / "hues.mul").string();
}

}  // namespace tarvelin

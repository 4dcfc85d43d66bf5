// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "colour/colour_word.h"

namespace tarvelin {

// One hue of the hue file: 32 shades, darkest first. The words hold the file's
// little-endian bytes as they are; HueTable decodes them.
struct THueEntry {
  ColorWord15 Colors[32];
  std::uint16_t TableStart;
  std::uint16_t TableEnd;
  char Name[20];
};

// A block of the hue file: a header the program does not read, then eight hues.
struct THueGroup {
  std::uint32_t Header;
  THueEntry Entries[8];
};

static_assert(sizeof(THueEntry) == 88, "THueEntry must match the file layout");
static_assert(sizeof(THueGroup) == 708, "THueGroup must match the file layout");

// The most blocks a hue table holds: hue numbers are used modulo 16384, so
// 2048 blocks of eight reach every one of them.
inline constexpr std::uint64_t kMaxHueGroups = 16384 / 8;

// The hue table read from "hues.mul". Hue numbers count from 1; hue N is entry
// (N - 1) mod 8 of block (N - 1) div 8. Not loaded until LoadHues succeeds.
class HueTable {
 public:
  // Reads the file at path. A missing file leaves the table not loaded and
  // raises nothing. A file that exists but cannot be opened raises
  // "Cannot open file "<path>". <reason>" and leaves the table not loaded.
  // Otherwise every whole 708-byte block up to kMaxHueGroups is read, an
  // incomplete last one ignored, and the table is loaded (with 0 hues for a
  // file under 708 bytes).
  void LoadHues(const std::string& path);

  // Shade i of hue n, or 0 where hue n has no entry or i is negative; an i
  // above 31 counts as 31.
  ColorWord15 HueColor(std::int32_t n, std::int32_t i) const;

  // The name of hue n as it is shown: the name bytes up to the first zero byte
  // (all 20 when there is none), each byte outside printable ASCII as "?".
  // Empty where hue n has no entry.
  std::string HueName(std::int32_t n) const;

  bool HuesLoaded() const { return loaded_; }
  std::int32_t HueGroupCount() const { return static_cast<std::int32_t>(groups_.size()); }
  std::int32_t HueCount() const { return HueGroupCount() * 8; }

 private:
  std::vector<THueGroup> groups_;
  bool loaded_ = false;
};

// The path of "hues.mul" in the folder of the running program: where the
// window program looks for it, whatever the working directory.
std::string ProgramHuesPath();

}  // namespace tarvelin

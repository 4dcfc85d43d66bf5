// SPDX-License-Identifier: MIT
// The hue file reader on arbitrary bytes, then lookups all over the table.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "base/error.h"
#include "colour/hue_table.h"

// Puts the input into an in-memory file, loads it as a HueTable through its /proc path, then looks
// up hues and colours at and beyond the edges, even after a failed load.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const int fd = ::memfd_create("hues.mul", 0);
  if (fd < 0) return 0;
  if (size > 0 && ::write(fd, data, size) != static_cast<ssize_t>(size)) {
    ::close(fd);
    return 0;
  }
  tarvelin::HueTable table;
  try {
    // The path names this process's own descriptor, so it must stay open until the load ends.
    table.LoadHues("/proc/self/fd/" + std::to_string(fd));
  } catch (const tarvelin::Error&) {
  }
  ::close(fd);
  unsigned sum = 0;
  for (std::int32_t n : {-1, 0, 1, 8, 9, table.HueCount(), table.HueCount() + 1, INT32_MAX}) {
    for (std::int32_t i : {-1, 0, 31, 32, INT32_MAX}) sum += table.HueColor(n, i);
  }
  return static_cast<int>(sum & 0);
}

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarvelin {

struct CompactResult {
  std::vector<std::string> paths;    // the files rewritten
  std::vector<std::string> backups;  // one for each of paths
  std::uint64_t old_size = 0;        // of the file holding the gumps' bytes
  std::uint64_t new_size = 0;
};

// Rewrites the gump art of folder, the container GumpArt::OpenFolder reads,
// without unused space: each gump's stored bytes once, in index order, into
// new files that replace the old ones by the safe writer, under the lock and
// after a backup of each (BackUpBeside). A UOP container keeps its entries,
// their compression and its block size; a MUL index keeps every record but
// the offsets. gumpart.mul is replaced before gumpidx.mul: a crash between the
// two needs the backups. Raises as GumpPut's constructor, GumpFileError when
// an entry's bytes lie outside the file (before anything is written), and the
// backup's and safe writer's errors.
CompactResult CompactGumpArt(const std::string& folder);

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "base/file_lock.h"
#include "gumps/container/uop_index.h"
#include "gumps/decode/gump_words.h"
#include "gumps/write/container_change.h"

namespace tarvelin {

// Puts gump in as the entry of gump id of the UOP container file, whose index
// read under the lock is index. The data is stored as most of the file's
// entries are, uncompressed or with compression 3 (UopEntryData), appended and
// flushed; then its record goes over the entry filed under the name's hash,
// else into the first unused slot, else into a new block linked from the last
// one; the header's entry count follows, and a flush. Until the record (or the
// link) is written the appended bytes are unused, so the file reads as before.
// gump's size must pass CheckGumpSides. Raises the writes' errors.
void PutUopGump(LockedFile& file, const UopIndex& index, std::int32_t id, const GumpWords& gump,
                ContainerChange& change);

}  // namespace tarvelin

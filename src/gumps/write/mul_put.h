// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "base/file_lock.h"
#include "gumps/decode/gump_words.h"
#include "gumps/write/container_change.h"

namespace tarvelin {

// Puts gump in as gump id of gumpidx.mul (idx) and gumpart.mul (art): appends
// its rows to art and flushes, then writes record id of idx (adding records of
// no gump when id lies past its end) and flushes. Until the record is written
// the appended bytes are unused, so the files read as before. The old rows stay
// as unused space. gump's size must pass CheckGumpSides. Raises "The gump
// art file "<art>" cannot take <n> bytes more: its index points at most 2 GiB
// into it" before writing, and the writes' errors.
void PutMulGump(LockedFile& idx, LockedFile& art, std::int32_t id, const GumpWords& gump,
                ContainerChange& change);

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "cli/freed_memory.h"

namespace tarvelin {

// The Windows heap has no such setting: its large blocks come straight from
// VirtualAlloc and go back when freed, whatever the program asks.
void KeepFreedMemoryForTheNextItem() {}

}  // namespace tarvelin

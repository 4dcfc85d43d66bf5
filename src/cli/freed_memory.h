// SPDX-License-Identifier: MIT
#pragma once

namespace tarvelin {

// Asks the allocator to keep the memory of a batch item's pictures for the next
// item instead of returning it to the system after each one. Call once, before
// the items run.
void KeepFreedMemoryForTheNextItem();

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

namespace tarvelin {

// Makes SIGINT and SIGTERM remove the temporary file of a write in progress
// before they end the program as they otherwise would (the status shows the
// signal). Signals the program was started with ignored stay ignored.
void RemoveTemporaryOnSignals();

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

namespace tarvelin {

// Makes every signal that ends a program by default from outside it (SIGHUP,
// SIGINT, SIGQUIT, SIGTERM, SIGPIPE, the alarms, the user and real-time signals,
// the limits' SIGXCPU and SIGXFSZ) remove the temporary files of the writes in
// progress before it ends the program as it otherwise would (the status shows
// the signal). Signals the program was started with ignored stay ignored.
void RemoveTemporaryOnSignals();

}  // namespace tarvelin

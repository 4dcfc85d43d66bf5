// SPDX-License-Identifier: MIT
#include "app/startup/session_bus_warm_up.h"

namespace tarvelin {

// Windows has no session bus: the menu bar asks for none.
SessionBusWarmUp::SessionBusWarmUp() = default;

}  // namespace tarvelin

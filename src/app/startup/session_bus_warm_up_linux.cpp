// SPDX-License-Identifier: MIT
#include "app/startup/session_bus_warm_up.h"

#include <QDBusConnection>

#include "app/startup/start_beside.h"

namespace tarvelin {

// Qt keeps one session bus connection for the process; the menu bar's later
// request gets the one made here.
SessionBusWarmUp::SessionBusWarmUp()
    : connecting_(StartBeside([] { QDBusConnection::sessionBus(); })) {}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "app/session_bus_warm_up.h"

#include <QDBusConnection>

namespace tarvelin {

// Qt keeps one session bus connection for the process; the menu bar's later
// request gets the one made here.
SessionBusWarmUp::SessionBusWarmUp() : connecting_([] { QDBusConnection::sessionBus(); }) {}

SessionBusWarmUp::~SessionBusWarmUp() { connecting_.join(); }

}  // namespace tarvelin

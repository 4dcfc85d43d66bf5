// SPDX-License-Identifier: MIT
#include "app/assets.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace. Resources linked from a
// static library are registered only when their initialiser is referenced.
static void InitAssetsResource() { Q_INIT_RESOURCE(assets); }

namespace tarvelin {

void RegisterAssets() {
  static const bool registered = (InitAssetsResource(), true);
  (void)registered;
}

}  // namespace tarvelin

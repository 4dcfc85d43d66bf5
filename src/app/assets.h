// SPDX-License-Identifier: MIT
#pragma once

namespace tarvelin {

// Makes the built-in resources (menu pictures, icon) readable
// under ":/". Safe to call more than once.
void RegisterAssets();

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#pragma once

#include "asset_generator/figure_parts.h"
#include "asset_generator/figure_skeleton.h"

namespace tarvelin {

// The hand at the end of the arm on one side (side as for ArmAxis), hanging
// relaxed with the palm to the thigh: its solids, relief and marks. The arm's
// own outline ends inside the hand.
void AddHand(const Figure& figure, double side, FigureParts& parts);

// The foot under the leg on one side, seen from the front and a little above,
// standing on the soles' line.
void AddFoot(const Figure& figure, double side, FigureParts& parts);

}  // namespace tarvelin

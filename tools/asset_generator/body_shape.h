// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace tarvelin {

// What sets one built-in figure apart from another. Lengths in heads are
// fractions of the head's length; every figure stands centred in the body frame.
struct BodyShape {
  std::string file_stem;  // "man" -> man.body, man_1x.png, man_3x.png
  bool female = false;
  bool elf = false;
  double crown = 0;  // y of the top of the head, frame pixels
  double soles = 0;  // y of the soles
  double heads = 7.5;
  double build = 1.0;  // width of torso and limbs against the standard figure
  double arm_angle_degrees = 10;
  double skin = 0.8;  // albedo of skin, hair and underwear, 0..1
  double hair = 0.3;
  double cloth = 0.5;
  double muscle = 1.0;  // depth of the muscle relief
};

// The man, the woman, the elf and the elf woman, in the order of the body choice.
std::vector<BodyShape> BodyShapes();

}  // namespace tarvelin

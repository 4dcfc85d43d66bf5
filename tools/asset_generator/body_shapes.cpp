// SPDX-License-Identifier: MIT
#include "asset_generator/body_shape.h"

namespace tarvelin {

// Builds the built-in figures as plain values, with no calculation or validation here. crown,
// soles and heads together fix the head length that Figure works out, so changing one of them
// rescales the whole figure: (221 - 56) / 7.5 makes the man's head 22 pixels long.
std::vector<BodyShape> BodyShapes() {
  // Humans stand seven and a half heads tall, elves eight: with the soles on one
  // line the elves look taller and, with their narrower build, slimmer.
  BodyShape man{.file_stem = "man",
                .crown = 56,
                .soles = 221,
                .heads = 7.5,
                .build = 1.0,
                .arm_angle_degrees = 11,
                .skin = 0.80,
                .hair = 0.28,
                .cloth = 0.42,
                .muscle = 1.0};
  BodyShape woman{.file_stem = "woman",
                  .female = true,
                  .crown = 61,
                  .soles = 221,
                  .heads = 7.4,
                  .build = 0.96,
                  .arm_angle_degrees = 10,
                  .skin = 0.84,
                  .hair = 0.34,
                  .cloth = 0.46,
                  .muscle = 0.45};
  // The elf is only half a pixel taller than the man, but (221 - 55.5) / 8 gives a head of about
  // 20.7 pixels, so the body looks longer.
  BodyShape elf{.file_stem = "elf",
                .elf = true,
                .crown = 55.5,
                .soles = 221,
                .heads = 8.0,
                .build = 0.88,
                .arm_angle_degrees = 9,
                .skin = 0.86,
                .hair = 0.62,
                .cloth = 0.40,
                .muscle = 0.8};
  // With both flags set, this figure takes the women's outlines together with the longest ears.
  BodyShape elf_woman{.file_stem = "elf_woman",
                      .female = true,
                      .elf = true,
                      .crown = 58,
                      .soles = 221,
                      .heads = 7.9,
                      .build = 0.86,
                      .arm_angle_degrees = 10,
                      .skin = 0.88,
                      .hair = 0.70,
                      .cloth = 0.44,
                      .muscle = 0.35};
  return {man, woman, elf, elf_woman};
}

}  // namespace tarvelin

// SPDX-License-Identifier: MIT
#include "asset_generator/figure_parts.h"

#include <cmath>

#include "asset_generator/figure_skeleton.h"
#include "asset_generator/hands_and_feet.h"
#include "asset_generator/smooth_path.h"

namespace tarvelin {

namespace {

// Turns a BodyShape into the outlines, relief and paint of one figure. Landmark tables written in
// heads pass through Figure to become frame pixels, the part functions close them into paths, and
// the Add functions append to the single FigureParts that BuildFigureParts creates and returns.
// Order of appending matters, because later entries are drawn over earlier ones within each list.
// Solids therefore go from back to front, and paint such as the eyes goes from the larger area to
// the detail on it.
struct XY {
  double x;
  double y;
  bool sharp = false;
};

// Takes no side, unlike the three helpers below: a caller that wants the left half must multiply
// each x by side itself. The build scales x, so 0.9 lies 19.8 pixels from the centre line on the
// man but about 16.4 on the elf.
std::vector<ContourPoint> BodyContour(const Figure& f, const std::vector<XY>& half) {
  std::vector<ContourPoint> out;
  for (const auto& p : half) out.push_back({f.Body(p.x, p.y), p.sharp});
  return out;
}

// A side of -1 flips the table about the centre line, which also reverses the direction in which
// the contour runs. Widths ignore the build, so the features stay in proportion to the head.
std::vector<ContourPoint> FaceContour(const Figure& f, const std::vector<XY>& half, double side) {
  std::vector<ContourPoint> out;
  for (const auto& p : half) out.push_back({f.Face(side * p.x, p.y), p.sharp});
  return out;
}

// For open strokes, which carry no corner flags: sharp is dropped here. Lines that cross or follow
// the centre line are passed with side 1 and drawn once.
std::vector<QPointF> BodyLine(const Figure& f, const std::vector<XY>& points, double side) {
  std::vector<QPointF> out;
  for (const auto& p : points) out.push_back(f.Body(side * p.x, p.y));
  return out;
}

std::vector<QPointF> FaceLine(const Figure& f, const std::vector<XY>& points, double side) {
  std::vector<QPointF> out;
  for (const auto& p : points) out.push_back(f.Face(side * p.x, p.y));
  return out;
}

// The table gives the right half from the top of the head to the chin. Its first and last points
// have x 0, so that the mirrored halves meet on the centre line; a new table must keep to that.
QPainterPath Head(const Figure& f, const BodyShape& s) {
  std::vector<XY> half =
      s.female
          ? std::vector<XY>{{0, 0},      {0.2, 0.03},  {0.3, 0.13},  {0.33, 0.3}, {0.32, 0.47},
                            {0.3, 0.62}, {0.25, 0.77}, {0.15, 0.91}, {0.0, 0.99}}
          : std::vector<XY>{{0, 0},       {0.21, 0.03}, {0.31, 0.13}, {0.34, 0.3}, {0.34, 0.47},
                            {0.33, 0.62}, {0.29, 0.78}, {0.19, 0.92}, {0.0, 1.0}};
  // The narrowing starts from nothing at y 0.5 and grows towards the chin: at y 0.92 the factor is
  // 1 - 0.42 * 0.25 = 0.895, which takes 0.19 to about 0.17. The end point at x 0 is unaffected,
  // so the outline still closes.
  if (s.elf) {
    for (auto& p : half) {
      if (p.y > 0.5) p.x *= 1.0 - (p.y - 0.5) * 0.25;  // a finer, more pointed chin
    }
  }
  std::vector<ContourPoint> right;
  for (const auto& p : half) right.push_back({f.Face(p.x, p.y), p.sharp});
  return MirroredPath(right, kCentreX);
}

// The ears are rooted near x 0.3, within the man's head edge at 0.34, so no gap opens between ear
// and head. A human ear reaches 0.39, which shows beside the man's head but stays under the
// woman's hair at 0.41. Only the elf tips are sharp.
QPainterPath Ear(const Figure& f, const BodyShape& s, double side) {
  if (s.elf && s.female) {
    // Longer, so that the point clears her hair.
    return SmoothClosedPath(FaceContour(
        f, {{0.3, 0.42}, {0.43, 0.32}, {0.6, 0.12, true}, {0.53, 0.35}, {0.46, 0.54}, {0.35, 0.64}},
        side));
  }
  if (s.elf) {
    return SmoothClosedPath(FaceContour(
        f, {{0.3, 0.4}, {0.38, 0.36}, {0.5, 0.2, true}, {0.42, 0.42}, {0.38, 0.58}, {0.31, 0.64}},
        side));
  }
  return SmoothClosedPath(
      FaceContour(f, {{0.31, 0.38}, {0.37, 0.37}, {0.39, 0.46}, {0.36, 0.6}, {0.31, 0.64}}, side));
}

// Runs from behind the chin at 0.7 down into the chest at 1.5, overlapping head and torso so that
// no seam shows. The factor w leaves the last width at 0.2, since that end lies within the torso
// in either case.
QPainterPath Neck(const Figure& f, const BodyShape& s) {
  const double w = s.female ? 0.8 : 1.2;
  return MirroredPath(BodyContour(f, {{0, 0.7},
                                      {0.19 * w, 0.72},
                                      {0.2 * w, 0.98},
                                      {0.23 * w, 1.18},
                                      {0.3 * w, 1.32},
                                      {0.2, 1.48},
                                      {0, 1.5}}),
                      kCentreX);
}

// The half outline goes from the throat over the shoulder, in at the armpit, which is the one
// sharp corner, and down to the crotch. The man is widest at the shoulders, 0.9 against 0.66 at
// the hips; the woman has 0.8 at both. Points below 3.95 heads also move with the leg stretch in
// Figure::Y.
QPainterPath Torso(const Figure& f, const BodyShape& s) {
  if (s.female) {
    return MirroredPath(BodyContour(f, {{0, 1.26},
                                        {0.18, 1.24},
                                        {0.4, 1.33},
                                        {0.66, 1.41},
                                        {0.8, 1.5},
                                        {0.8, 1.72},
                                        {0.7, 1.95, true},
                                        {0.72, 2.12},
                                        {0.64, 2.4},
                                        {0.5, 2.72},
                                        {0.54, 3.0},
                                        {0.74, 3.35},
                                        {0.8, 3.62},
                                        {0.74, 3.87},
                                        {0.4, 4.0},
                                        {0, 4.05}}),
                        kCentreX);
  }
  return MirroredPath(BodyContour(f, {{0, 1.27},
                                      {0.2, 1.25},
                                      {0.44, 1.33},
                                      {0.74, 1.41},
                                      {0.9, 1.5},
                                      {0.9, 1.74},
                                      {0.78, 1.97, true},
                                      {0.76, 2.15},
                                      {0.68, 2.45},
                                      {0.58, 2.85},
                                      {0.6, 3.1},
                                      {0.66, 3.4},
                                      {0.66, 3.7},
                                      {0.5, 3.95},
                                      {0, 4.05}}),
                      kCentreX);
}

QPainterPath Arm(const Figure& f, const BodyShape& s, double side) {
  const LimbAxis axis = ArmAxis(f, side);
  const double h = ArmGirth(f);
  // The outline ends bluntly inside the hand, which is drawn over it.
  const std::vector<LimbStation> stations = {
      {-0.035, 0, 0},
      {-0.01, 0.17 * h, 0.12 * h},
      {0.05, 0.25 * h, 0.18 * h},
      {0.15, (0.2 + 0.03 * s.muscle) * h, 0.18 * h},
      {0.26, 0.18 * h, (0.17 + 0.02 * s.muscle) * h},
      {0.36, 0.165 * h, 0.155 * h},
      {kElbow, 0.14 * h, 0.13 * h},
      {0.5, 0.17 * h, 0.14 * h},
      {0.6, 0.145 * h, 0.12 * h},
      {kWrist - 0.02, 0.1 * h, 0.09 * h},
      {kWrist + 0.03, 0.1 * h, 0.088 * h},
      {kWrist + 0.05, 0.09 * h, 0.08 * h},
  };
  return LimbPath(axis.start, axis.end, stations, side > 0);
}

// Starts a little above the hip joint, where the torso covers the blunt end, and runs past the
// ankle to 1.03 so that it overlaps the foot. The factor hips widens one side of the first three
// stations only, leaving the knee and calf alone. For the woman the widest half-width is 0.37 *
// 23.2 * 1.08, about 9.3 pixels.
QPainterPath Leg(const Figure& f, const BodyShape& s, double side) {
  const LimbAxis axis = LegAxis(f, side);
  const double h = f.Px(1) * (s.female ? 1.12 : 1.18) * s.build;
  const double hips = s.female ? 1.08 : 1.0;
  const std::vector<LimbStation> stations = {
      {-0.02, 0.33 * h * hips, 0.3 * h}, {0.09, 0.37 * h * hips, 0.32 * h},
      {0.17, 0.36 * h * hips, 0.28 * h}, {0.33, 0.31 * h, 0.235 * h},
      {0.49, 0.22 * h, 0.2 * h},         {kKnee, 0.185 * h, 0.175 * h},
      {0.63, 0.195 * h, 0.17 * h},       {0.71, (0.22 + 0.015 * s.muscle) * h, 0.2 * h},
      {0.84, 0.165 * h, 0.14 * h},       {0.97, 0.105 * h, 0.1 * h},
      {1.03, 0.11 * h, 0.1 * h},
  };
  return LimbPath(axis.start, axis.end, stations, side > 0);
}

// One closed band: the contour goes down the outer edge of the hair and comes back up along the
// hairline, which leaves the face open between the halves. It starts at -0.05, above the skull, to
// give the hair thickness. The woman's band continues to 1.85 and falls in front of the shoulders,
// while the other stops at 0.4, above the ears.
QPainterPath HairCap(const Figure& f, const BodyShape& s) {
  if (s.female) {
    return MirroredPath(FaceContour(f,
                                    {{0, -0.05},
                                     {0.25, -0.01},
                                     {0.38, 0.12},
                                     {0.41, 0.38},
                                     {0.43, 0.8},
                                     {0.46, 1.2},
                                     {0.54, 1.55},
                                     {0.5, 1.85},
                                     {0.4, 1.7},
                                     {0.33, 1.3},
                                     {0.3, 0.9},
                                     {0.31, 0.5},
                                     {0.28, 0.26},
                                     {0.14, 0.16},
                                     {0, 0.2, true}},
                                    1),
                        kCentreX);
  }
  return MirroredPath(FaceContour(f,
                                  {{0, -0.05},
                                   {0.23, -0.02},
                                   {0.34, 0.1},
                                   {0.36, 0.3},
                                   {0.35, 0.4},
                                   {0.32, 0.4},
                                   {0.3, 0.24},
                                   {0.16, 0.2},
                                   {0, 0.21}},
                                  1),
                      kCentreX);
}

// Long hair falling behind the neck onto the shoulders and back.
QPainterPath HairBack(const Figure& f) {
  // Slightly wider than the front hair at the shoulders, so a rim of it shows beside the locks.
  // The inner edge returns to the centre at 1.3, which splits the lower part into two strands.
  return MirroredPath(FaceContour(f,
                                  {{0, 0.1},
                                   {0.34, 0.08},
                                   {0.45, 0.3},
                                   {0.47, 0.7},
                                   {0.52, 1.2},
                                   {0.58, 1.7},
                                   {0.48, 1.95},
                                   {0.32, 1.75},
                                   {0.26, 1.3},
                                   {0, 1.3}},
                                  1),
                      kCentreX);
}

// Adds relief and paint only; the surface they lie on is the head solid. Sizes go through Px, so
// the features shrink and grow with the head.
void AddFace(const Figure& f, const BodyShape& s, FigureParts& parts) {
  const double hp = f.Px(1) / 22.0;  // frame pixels per pixel of a 22-pixel head
  for (double side : {-1.0, 1.0}) {
    // Eye sockets under the brow ridge, and the eyes in them.
    parts.relief.push_back({Blob(f.Face(side * 0.15, 0.5), f.Px(0.1), f.Px(0.06)), 0, -1.2, 0.9});
    // The raised brow sits directly above the sunken socket; the step from 0.7 to -1.2 is what
    // shades the eye from above.
    parts.relief.push_back(
        {SmoothOpenPath(FaceLine(f, {{0.07, 0.41}, {0.17, 0.38}, {0.28, 0.42}}, side)), f.Px(0.05),
         0.7, 0.6});
    parts.relief.push_back({Blob(f.Face(side * 0.22, 0.63), f.Px(0.07), f.Px(0.05)), 0, 0.6, 0.9});
    const QPainterPath eye = SmoothClosedPath(
        FaceContour(f, {{0.08, 0.51}, {0.15, 0.475}, {0.22, 0.505}, {0.15, 0.535}}, side));
    // The eye must precede the smaller black spot, which would otherwise be painted over. Both
    // tones are fixed and not taken from the skin, so the eyes are equally dark on every figure.
    parts.marks.push_back({eye, 0, 0.12, 0.95});
    parts.marks.push_back({Blob(f.Face(side * 0.145, 0.507), f.Px(0.03), f.Px(0.03)), 0, 0.0, 1});
    // The brow's width is multiplied by the head size twice, through Px and hp, so it thins faster
    // than the head shrinks: 0.88 pixels on the man, about 0.78 on the elf.
    parts.marks.push_back(
        {SmoothOpenPath(FaceLine(f, {{0.07, 0.43}, {0.16, 0.4}, {0.27, 0.43}}, side)),
         f.Px(s.female ? 0.025 : 0.04) * hp, s.hair * 0.8, 0.85});
  }
  // Nose: a ridge with a tip and the shadow that it casts to the lower right.
  parts.relief.push_back(
      {SmoothOpenPath(FaceLine(f, {{0, 0.47}, {0, 0.6}, {0.005, 0.68}}, 1)), f.Px(0.07), 1.0, 0.5});
  parts.relief.push_back({Blob(f.Face(0, 0.68), f.Px(0.06), f.Px(0.04)), 0, 1.0, 0.5});
  parts.marks.push_back({Blob(f.Face(0.04, 0.71), f.Px(0.06), f.Px(0.02)), 0, 0.35, 0.6});
  // Mouth and chin.
  parts.relief.push_back({Blob(f.Face(0, 0.8), f.Px(0.12), f.Px(0.05)), 0, 0.6, 0.6});
  // The lip tones are fractions of the skin's albedo, so they stay darker than the face on any
  // figure: for the woman 0.84 * 0.62 is about 0.52 above and 0.84 * 0.78 about 0.66 below.
  if (s.female) {
    // Fuller lips: a darker upper lip and a raised lower lip below the parting.
    parts.marks.push_back({SmoothClosedPath(FaceContour(
                               f, {{-0.11, 0.8}, {-0.04, 0.772}, {0.04, 0.772}, {0.11, 0.8}}, 1)),
                           0, s.skin * 0.62, 0.85});
    parts.marks.push_back(
        {Blob(f.Face(0, 0.825), f.Px(0.085), f.Px(0.028)), 0, s.skin * 0.78, 0.8});
    parts.relief.push_back({Blob(f.Face(0, 0.83), f.Px(0.08), f.Px(0.03)), 0, 0.7, 0.4});
  }
  // The parting is added after the lip paint so that it stays visible between the lips.
  parts.marks.push_back({SmoothOpenPath(FaceLine(f, {{-0.1, 0.8}, {0, 0.81}, {0.1, 0.8}}, 1)),
                         f.Px(s.female ? 0.03 : 0.035), 0.3, s.female ? 0.9 : 0.7});
  parts.relief.push_back({Blob(f.Face(0, 0.93), f.Px(0.1), f.Px(0.05)), 0, 0.6, 0.8});
}

// Positive heights raise the surface and negative ones sink it. Muscle forms scale with m, whereas
// bone and other fixed landmarks, such as the collarbones and the navel, keep their depth on every
// figure.
void AddTorsoRelief(const Figure& f, const BodyShape& s, FigureParts& parts) {
  const double m = s.muscle;
  for (double side : {-1.0, 1.0}) {
    // Collarbones from the notch at the throat out to the shoulders.
    parts.relief.push_back({SmoothOpenPath(BodyLine(
                                f, {{0.06, 1.43}, {0.28, 1.45}, {0.52, 1.41}, {0.72, 1.45}}, side)),
                            f.Px(0.05), 0.8, 0.5});
    // A shallow groove just below the collarbone, which makes the bone stand out more than its own
    // height would.
    parts.relief.push_back(
        {SmoothOpenPath(BodyLine(f, {{0.08, 1.5}, {0.3, 1.52}, {0.55, 1.49}}, side)), f.Px(0.04),
         -0.5, 0.6});
    // The bust does not depend on muscle, so a low value leaves it at full height. The man's chest
    // does: 1.7 * 0.8 gives the elf 1.36.
    if (s.female) {
      parts.relief.push_back(
          {Blob(f.Body(side * 0.27, 2.05), f.Px(0.25), f.Px(0.22)), 0, 3.2, 1.3});
    } else {
      parts.relief.push_back({SmoothClosedPath(BodyContour(f, {{side * 0.03, 1.62},
                                                               {side * 0.4, 1.55},
                                                               {side * 0.7, 1.72},
                                                               {side * 0.62, 2.02},
                                                               {side * 0.38, 2.12},
                                                               {side * 0.08, 2.08}})),
                              0, 1.7 * m, 1.25});
      // The abdomen as one soft column a side, barely parted across, and the
      // obliques swelling over the hips: a suggestion, not a drawn grid.
      parts.relief.push_back({SmoothClosedPath(BodyContour(f, {{side * 0.04, 2.2},
                                                               {side * 0.2, 2.22},
                                                               {side * 0.25, 2.62},
                                                               {side * 0.2, 3.02},
                                                               {side * 0.07, 3.12},
                                                               {side * 0.03, 2.7}})),
                              0, 1.0 * m, 1.3});
      // Two shallow creases, each a little higher in the middle. At -0.45 * m they are much weaker
      // than the chest, and wide softness keeps them from reading as lines.
      for (double row : {2.47, 2.76}) {
        parts.relief.push_back(
            {SmoothOpenPath(
                 BodyLine(f, {{0.05, row + 0.02}, {0.14, row}, {0.23, row + 0.02}}, side)),
             f.Px(0.03), -0.45 * m, 0.8});
      }
      parts.relief.push_back({SmoothClosedPath(BodyContour(f, {{side * 0.4, 2.42},
                                                               {side * 0.58, 2.52},
                                                               {side * 0.62, 2.95},
                                                               {side * 0.5, 3.12},
                                                               {side * 0.38, 2.8}})),
                              0, 0.7 * m, 1.7});
      parts.marks.push_back(
          {Blob(f.Body(side * 0.38, 1.98), f.Px(0.025), f.Px(0.02)), 0, 0.45, 0.5});
    }
    // The line of the hip bone running down into the groin.
    parts.relief.push_back(
        {SmoothOpenPath(BodyLine(f, {{0.5, 3.05}, {0.42, 3.35}, {0.25, 3.6}}, side)), f.Px(0.05),
         -0.7 * (0.4 + m * 0.6), 0.8});
    // Ribcage edge and waist.
    parts.relief.push_back(
        {SmoothOpenPath(BodyLine(f, {{0.1, 2.2}, {0.35, 2.3}, {0.55, 2.5}}, side)), f.Px(0.05),
         -0.4 * m, 1.3});
  }
  // The groove down the middle is outside the loop, since adding it once per side would lay it
  // down twice. Its floor of 0.3 gives -0.52 for the man and -0.3 for the woman.
  parts.relief.push_back({SmoothOpenPath(BodyLine(f, {{0, 2.15}, {0, 2.6}, {0, 3.0}}, 1)),
                          f.Px(0.04), -0.4 * (0.3 + m), 1.0});
  parts.relief.push_back({Blob(f.Body(0, 1.42), f.Px(0.05), f.Px(0.04)), 0, -0.8, 0.5});
  // The navel is a dip in the relief plus a dark mark at nearly the same point; move both
  // together.
  parts.relief.push_back({Blob(f.Body(0, 3.07), f.Px(0.035), f.Px(0.04)), 0, -1.2, 0.4});
  parts.marks.push_back({Blob(f.Body(0, 3.08), f.Px(0.02), f.Px(0.03)), 0, 0.35, 0.7});
}

// Takes its positions from the same axes as Arm and Leg, so the muscles follow the limbs when the
// arm angle or the proportions change.
void AddLimbRelief(const Figure& f, const BodyShape& s, double side, FigureParts& parts) {
  const double m = s.muscle;
  const LimbAxis arm = ArmAxis(f, side);
  // A horizontal unit step away from the body: adding it moves a form to the outer side of the
  // limb and subtracting it to the inner side, for both values of side.
  const QPointF out(side, 0);
  parts.relief.push_back(
      {Blob(arm.At(0.06) + out * f.Px(0.04), f.Px(0.17), f.Px(0.2)), 0, 1.0 * m, 1.0});
  parts.relief.push_back(
      {Blob(arm.At(0.27) - out * f.Px(0.02), f.Px(0.1), f.Px(0.22)), 0, 0.8 * m, 1.0});
  parts.relief.push_back(
      {Blob(arm.At(0.52) + out * f.Px(0.03), f.Px(0.09), f.Px(0.2)), 0, 0.6 * m, 1.0});
  parts.relief.push_back({Blob(arm.At(kElbow), f.Px(0.08), f.Px(0.04)), 0, -0.5, 0.7});

  const LimbAxis leg = LegAxis(f, side);
  const QPointF knee = leg.At(kKnee);
  parts.relief.push_back({Blob(knee, f.Px(0.12), f.Px(0.13)), 0, 1.1, 0.8});
  // The 0.4 added to m keeps some thigh shape on figures with little muscle: 0.9 * 0.85 is about
  // 0.77 for the woman, against 1.26 for the man.
  parts.relief.push_back(
      {Blob(leg.At(0.5) - out * f.Px(0.1), f.Px(0.11), f.Px(0.16)), 0, 0.9 * (0.4 + m), 1.0});
  parts.relief.push_back(
      {Blob(leg.At(0.3) + out * f.Px(0.1), f.Px(0.15), f.Px(0.4)), 0, 0.8 * (0.4 + m), 1.4});
  // The groove between the outer and inner thigh, which fades out completely as muscle goes to 0.
  parts.relief.push_back({SmoothOpenPath({leg.At(0.13), leg.At(0.3) - out * f.Px(0.03),
                                          leg.At(0.48) - out * f.Px(0.02)}),
                          f.Px(0.04), -0.5 * m, 0.9});
  // The calf bulges on both sides of the axis, more strongly on the outside, and is the same for
  // every figure.
  parts.relief.push_back({Blob(leg.At(0.7) + out * f.Px(0.1), f.Px(0.09), f.Px(0.2)), 0, 0.9, 1.0});
  parts.relief.push_back(
      {Blob(leg.At(0.7) - out * f.Px(0.1), f.Px(0.08), f.Px(0.16)), 0, 0.6, 1.0});
  parts.relief.push_back(
      {SmoothOpenPath({leg.At(0.66), leg.At(0.8), leg.At(0.93)}), f.Px(0.05), 0.5, 0.7});
}

// Clothing is paint on the skin, not a solid of its own. The same path also goes into the relief
// with a small height and little blur, which gives the cloth a crisp raised edge.
void AddUnderwear(const Figure& f, const BodyShape& s, FigureParts& parts) {
  const double band = s.female ? 3.28 : 3.22;
  // The lower edge at 4.12 lies below the torso's end at 4.05, so the briefs also cover the place
  // where torso and legs meet.
  const QPainterPath briefs = MirroredPath(BodyContour(f, {{0, band + 0.05},
                                                           {0.35, band},
                                                           {0.64, band - 0.02},
                                                           {0.7, band + 0.25},
                                                           {0.56, 3.8},
                                                           {0.3, 4.0},
                                                           {0.12, 4.1},
                                                           {0, 4.12}}),
                                           kCentreX);
  parts.marks.push_back({briefs, 0, s.cloth, 1});
  parts.relief.push_back({briefs, 0, 0.6, 0.35});
  // The waistband must follow the briefs to lie on them. It is lighter than the cloth, 0.42 * 1.35
  // or about 0.57 for the man.
  parts.marks.push_back({SmoothOpenPath(BodyLine(
                             f, {{-0.66, band + 0.06}, {0, band + 0.11}, {0.66, band + 0.06}}, 1)),
                         f.Px(0.05), s.cloth * 1.35, 0.8});
  if (!s.female) {
    parts.relief.push_back({Blob(f.Body(0, 3.78), f.Px(0.13), f.Px(0.17)), 0, 1.4, 1.0});
    // Everything after this return is for the women's figures only.
    return;
  }
  for (double side : {-1.0, 1.0}) {
    // The cup surrounds the bust at (0.27, 2.05) and adds its 0.5 to a separate relief entry
    // there, so the two need to move together. BodyContour takes no side, hence the factor on each
    // x.
    const QPainterPath cup = SmoothClosedPath(BodyContour(f, {{side * 0.04, 1.98},
                                                              {side * 0.22, 1.8},
                                                              {side * 0.46, 1.86},
                                                              {side * 0.56, 2.08},
                                                              {side * 0.44, 2.3},
                                                              {side * 0.2, 2.31},
                                                              {side * 0.06, 2.2}}));
    parts.marks.push_back({cup, 0, s.cloth, 1});
    parts.relief.push_back({cup, 0, 0.5, 0.35});
    parts.marks.push_back(
        {SmoothOpenPath(BodyLine(f, {{0.25, 1.82}, {0.33, 1.6}, {0.42, 1.42}}, side)), f.Px(0.035),
         s.cloth, 1});
    // The band runs from the cup to x 0.7, close to the torso's edge of about 0.72, so that it
    // appears to pass around the back.
    parts.marks.push_back(
        {SmoothOpenPath(BodyLine(f, {{0.44, 2.27}, {0.58, 2.22}, {0.7, 2.15}}, side)), f.Px(0.07),
         s.cloth, 1});
  }
}

// Expects the head to be in solids already. The hair starts 0.3 heads up against 0.05 for the
// head, 6.6 and 1.1 pixels on the man, so it lies clearly on top.
void AddHair(const Figure& f, const BodyShape& s, FigureParts& parts) {
  const QPainterPath cap = HairCap(f, s);
  parts.solids.push_back({cap, f.Px(0.1), f.Px(0.3), s.hair});
  // Strands run back from the hairline and catch the light as thin ridges.
  for (double x = -0.3; x <= 0.31; x += 0.075) {
    const double top = s.female ? -0.02 : -0.01;
    // Outer strands end lower, following the hairline: at the centre both forms give 0.2, at x 0.3
    // the woman's gives 0.425 and the other 0.38.
    const double end = s.female ? 0.2 + 0.25 * std::abs(x) * 3 : 0.2 + std::abs(x) * 0.6;
    // The growing factors on x fan the strands out from the crown; at 0.3 a strand passes through
    // 0.09, 0.255 and 0.324. As x already carries its sign, side is 1.
    parts.relief.push_back(
        {SmoothOpenPath(FaceLine(f, {{x * 0.3, top}, {x * 0.85, 0.08}, {x * 1.08, end}}, 1)),
         f.Px(0.02), 0.5, 0.3});
  }
}

}  // namespace

// The Figure keeps a reference to s, which is fine here because it does not outlive the call.
// Solids, relief and marks are separate lists, so the order of the calls matters only among
// entries of the same kind.
FigureParts BuildFigureParts(const BodyShape& s) {
  const Figure f(s);
  FigureParts parts;
  // The negative base sets this hair 0.2 heads behind the body, and coming first lets the neck,
  // torso and arms cover it.
  if (s.female) parts.solids.push_back({HairBack(f), f.Px(0.25), -f.Px(0.2), s.hair});
  for (double side : {-1.0, 1.0}) {
    parts.solids.push_back({Leg(f, s, side), f.Px(0.3), 0, s.skin});
    AddFoot(f, side, parts);
  }
  // Follows the legs to hide their tops. Its roundness of 0.55 heads, 12.1 pixels on the man
  // against 3.5 for an arm, makes the trunk read as one broad volume.
  parts.solids.push_back({Torso(f, s), f.Px(0.55), 0, s.skin});
  for (double side : {-1.0, 1.0}) {
    parts.solids.push_back({Arm(f, s, side), f.Px(0.16), 0, s.skin});
    AddHand(f, side, parts);
  }
  parts.solids.push_back({Neck(f, s), f.Px(0.2), 0, s.skin});
  // Human ears lie behind the head's outline (and a woman's hair); an elf's
  // pointed ears stand out through the hair.
  const auto add_ears = [&] {
    for (double side : {-1.0, 1.0}) {
      const QPainterPath ear = Ear(f, s, side);
      const double albedo = s.skin * 0.95;
      // An elf's ears must start above the hair's base of 0.3 heads, hence 0.35 and 0.45; human
      // ears start at 0 and stay behind.
      parts.solids.push_back({ear, f.Px(0.05), s.elf ? f.Px(s.female ? 0.45 : 0.35) : 0, albedo});
      if (s.elf && s.female) {
        // The ear's shadow on the hair behind it, then the ear painted back over it.
        parts.marks.push_back({ear.translated(f.Px(0.04), f.Px(0.05)), 0, s.hair * 0.4, 0.8});
        parts.marks.push_back({ear, 0, albedo, 1});
      }
    }
  };
  if (!s.elf) add_ears();
  parts.solids.push_back({Head(f, s), f.Px(0.3), f.Px(0.05), s.skin});
  AddHair(f, s, parts);
  if (s.elf) add_ears();
  AddFace(f, s, parts);
  AddTorsoRelief(f, s, parts);
  for (double side : {-1.0, 1.0}) AddLimbRelief(f, s, side, parts);
  // Last, so that the opaque cloth ends up over any paint already placed on the body.
  AddUnderwear(f, s, parts);
  return parts;
}

}  // namespace tarvelin
